#pragma once
// Meta-game tables for tests, from the shared in-memory table fixture.
#include "support/TableTestFixture.h"

namespace game::metatest {

using tabletest::Cells;
using tabletest::MakeRow;
using tabletest::RowText;
using tabletest::Tables;

} // namespace game::metatest
