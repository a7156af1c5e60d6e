/*
 * Returns three directory paths that the build passes in as preprocessor macros.
 */
#include "support/TestPaths.h"

namespace test_paths {

const char* CompiledContent() {
    return GAME_CONTENT_DIR;
}
const char* SourceContent() {
    return GAME_SOURCE_CONTENT_DIR;
}
const char* TestData() {
    return GAME_TEST_DATA_DIR;
}

} // namespace test_paths
