#pragma once
// Hero, skill and item tables for tests, from the shared in-memory table fixture.
#include "game/data/DataRowBase.h"
#include "support/TableTestFixture.h"

namespace game::testing {

using tabletest::Cells;
using tabletest::MakeRow;
using tabletest::RowText;
using tabletest::Tables;

} // namespace game::testing
