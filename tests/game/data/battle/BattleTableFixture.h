#pragma once
// Battle-table rows for tests, from the shared in-memory table fixture.
#include "support/TableTestFixture.h"

namespace game::battletest {

using tabletest::Cells;
using tabletest::MakeRow;
using tabletest::RowText;
using tabletest::Tables;

} // namespace game::battletest
