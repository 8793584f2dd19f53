#pragma once

#include "grid/Direction.h"
#include "grid/Table.h"

#include <type_traits>

// Calls fn(i, x, y) for the cells of slot n in direction d of a slot table (SlotTable or
// ShownSlotTable), from its start cell: rightwards across, downwards down. A callback that
// returns bool stops the walk by returning false.
template <typename Fn> void forEachSlotCell(const Table<int>& table, int n, Direction d, Fn fn) {
    const int index = directionIndex(d);
    int x = table.at(n, 0, index);
    int y = table.at(n, 1, index);
    const int length = table.at(n, 2, index);
    for (int i = 0; i < length; ++i) {
        if constexpr (std::is_same_v<decltype(fn(i, x, y)), bool>) {
            if (!fn(i, x, y))
                return;
        } else {
            fn(i, x, y);
        }
        (d == Direction::Across ? x : y) += 1;
    }
}
