#pragma once

// The paths of the checkout and of the build tree the suites, benchmarks and fuzz targets were built
// in. They are compiled into one small library alone, so no other object of those programs depends on
// where the checkout lies (and one checkout's compiled objects serve another's).
namespace test_paths {

// The build tree's compiled content (what the game reads).
const char* CompiledContent();
// The checkout's content sources (content/).
const char* SourceContent();
// The checkout's test data (tests/data).
const char* TestData();

} // namespace test_paths
