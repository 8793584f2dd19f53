#include "words/SlotSelection.h"

#include "grid/CrosswordDocument.h"
#include "grid/SlotAccess.h"

SlotRef nextUnanswered(const CrosswordDocument& doc) {
    for (int n = 1; n <= doc.NumberedCount; ++n)
        for (const Direction d : kDirections)
            if (slotLength(doc, n, d) > 0 && answerOf(doc, n, d).isEmpty())
                return {n, d};
    return {0, Direction::Down};
}

SolverPair solverPairForNumber(const CrosswordDocument& doc, int number) {
    if (number < 1 || number > doc.NumberedCount)
        return {};
    auto open = [&](Direction d) {
        return !doc.SolvedFlags.at(number, directionIndex(d)) &&
               shownSlotLength(doc, number, d) > 0;
    };
    return {open(Direction::Across) ? number : 0, open(Direction::Down) ? number : 0};
}

std::vector<SlotRef> selectedSlots(EditMode mode, const Selection& s) {
    if (!s.shown)
        return {};
    switch (mode) {
    case EditMode::ModeAuthor:
    case EditMode::ModeSolveNoAnswers:
        if (s.slot > 0)
            return {{s.slot, s.direction}};
        return {};
    case EditMode::ModeSolve: {
        std::vector<SlotRef> out;
        if (s.slot > 0)
            out.push_back({s.slot, Direction::Across});
        if (s.down > 0)
            out.push_back({s.down, Direction::Down});
        return out;
    }
    default:
        return {};
    }
}
