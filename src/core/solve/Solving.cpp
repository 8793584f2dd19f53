#include "solve/Solving.h"

#include "grid/CrosswordDocument.h"
#include "grid/ShownGrid.h"
#include "grid/SlotAccess.h"
#include "grid/SlotWalk.h"
#include "text/CodePage.h"

#include <algorithm>

namespace {

bool hasOpenWord(const CrosswordDocument& doc, int k, Direction d) {
    return shownSlotLength(doc, k, d) != 0 && !doc.SolvedFlags.at(k, directionIndex(d));
}

QByteArray reversed(QByteArray text) {
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

namespace {

// The word (out.slot, out.direction), no longer in the selected pair, solved with `shown`, its
// letters as the grid shows them; the next selection worked out into `out`.
void acceptWord(CrosswordDocument& doc, CheckOutcome& out, const QByteArray& shown) {
    out.hit = true;
    const int h = out.slot;
    const Direction e = out.direction;
    forEachSlotCell(doc.ShownSlotTable, h, e, [&](int i, int x, int y) {
        if (i < shown.size())
            doc.CellMap.set(x, y, layer::kLetter, static_cast<unsigned char>(shown.at(i)));
        doc.CellMap.set(x, y, layer::slotNumber(e), 0);
    });
    ++doc.SolvedCount;
    doc.SolvedFlags.set(h, directionIndex(e), true);
    doc.Modified = true;
    out.open = doc.WordCount - doc.SolvedCount;

    if (e == Direction::Across && doc.CurrentDownSlot >= 1) {
        out.next = CheckOutcome::Next::KeepDownSelected;
    } else if (e == Direction::Down && doc.CurrentSlot > 0) {
        out.next = CheckOutcome::Next::KeepAcrossSelected;
    } else if (out.open >= 1) {
        // From the next number on, wrapping round once; counts that disagree with the flags
        // (inconsistent data) end the search instead of looping.
        const int count = std::max(doc.NumberedCount, 0);
        for (int step = 1; step <= count; ++step) {
            const int k = (h - 1 + step) % count + 1;
            const bool across = hasOpenWord(doc, k, Direction::Across);
            const bool down = hasOpenWord(doc, k, Direction::Down);
            if (across || down) {
                out.next = CheckOutcome::Next::SelectPair;
                out.across = across ? k : 0;
                out.down = down ? k : 0;
                break;
            }
        }
    } else {
        out.next = CheckOutcome::Next::Solved;
    }
}

// The answer of word (n, d) in the order the grid shows its cells.
QByteArray shownAnswer(const CrosswordDocument& doc, int n, Direction d, int shownStyle) {
    const QByteArray answer = answerOf(doc, n, d);
    return shownStyle == 1 ? reversed(answer) : answer;
}

// Takes word (n, d) out of the selected pair, as a right check does.
void unselect(CrosswordDocument& doc, int n, Direction d) {
    int& selected = d == Direction::Across ? doc.CurrentSlot : doc.CurrentDownSlot;
    if (selected == n)
        selected = 0;
}

// The selected pair's slot of direction d.
int selectedOf(const CrosswordDocument& doc, Direction d) {
    return d == Direction::Across ? doc.CurrentSlot : doc.CurrentDownSlot;
}

// A table of the given bounds, the one held kept when it has them.
void ensureBounds(Table<bool>& table, int a, int b) {
    if (table.rank() != 2 || table.upperBound(0) != a || table.upperBound(1) != b)
        table = Table<bool>::withBounds(a, b);
}

} // namespace

CheckOutcome CheckSolverAnswer(CrosswordDocument& doc, const QByteArray& word, int shownStyle) {
    CheckOutcome out;
    const QByteArray typed = cp1251::toUpper(word);
    const QByteArray compared = shownStyle == 1 ? reversed(typed) : typed;
    if (compared.isEmpty())
        return out;
    if (doc.CurrentSlot != 0 && compared == answerOf(doc, doc.CurrentSlot, Direction::Across)) {
        out.slot = doc.CurrentSlot;
        out.direction = Direction::Across;
        doc.CurrentSlot = 0;
    } else if (doc.CurrentDownSlot > 0 &&
               compared == answerOf(doc, doc.CurrentDownSlot, Direction::Down)) {
        out.slot = doc.CurrentDownSlot;
        out.direction = Direction::Down;
        doc.CurrentDownSlot = 0;
    } else {
        return out;
    }
    acceptWord(doc, out, typed);
    return out;
}

CheckOutcome RevealSolverWord(CrosswordDocument& doc, Direction d, int shownStyle) {
    CheckOutcome out;
    const int n = selectedOf(doc, d);
    if (n < 1 || !hasOpenWord(doc, n, d) || answerOf(doc, n, d).isEmpty())
        return out;
    out.slot = n;
    out.direction = d;
    unselect(doc, n, d);
    acceptWord(doc, out, shownAnswer(doc, n, d, shownStyle));
    ensureBounds(doc.Aids.RevealedWords, doc.NumberedCount, 1);
    doc.Aids.RevealedWords.set(n, directionIndex(d), true);
    ++doc.Aids.WordsRevealed;
    return out;
}

HintOutcome RevealSolverLetter(CrosswordDocument& doc, int x, int y, int shownStyle) {
    HintOutcome out;
    const int w = doc.GridWidth, h = doc.GridHeight;
    if (x < 0 || y < 0 || x >= w || y >= h || doc.CellMap.at(x, y, layer::kLetter) != 0)
        return out;
    const auto through = [&](Direction d) { return doc.CellMap.at(x, y, layer::slotNumber(d)); };
    unsigned char letter = 0;
    for (const Direction d : kDirections) {
        const int n = through(d);
        if (n < 1 || letter != 0)
            continue;
        const QPoint start = shownSlotStart(doc, n, d);
        const int at = d == Direction::Across ? x - start.x() : y - start.y();
        const QByteArray shown = shownAnswer(doc, n, d, shownStyle);
        if (at >= 0 && at < shown.size())
            letter = static_cast<unsigned char>(shown.at(at));
    }
    if (letter == 0)
        return out;
    out.revealed = true;
    doc.CellMap.set(x, y, layer::kLetter, letter);
    ensureBounds(doc.Aids.RevealedCells, w, h);
    // Kept in the classic orientation, whichever style the grid is shown in.
    doc.Aids.RevealedCells.set(shownStyle == 1 ? w - 1 - x : x, shownStyle == 1 ? h - 1 - y : y,
                               true);
    ++doc.Aids.LettersRevealed;
    doc.Modified = true;

    // A word the letter completes is in the grid whole: it is solved.
    for (const Direction d : kDirections) {
        const int n = through(d);
        if (n < 1 || !hasOpenWord(doc, n, d))
            continue;
        bool whole = true;
        forEachSlotCell(doc.ShownSlotTable, n, d, [&](int, int cx, int cy) {
            whole = doc.CellMap.at(cx, cy, layer::kLetter) != 0;
            return whole;
        });
        if (!whole)
            continue;
        out.word = CheckOutcome();
        out.word.slot = n;
        out.word.direction = d;
        const bool selected = selectedOf(doc, d) == n;
        unselect(doc, n, d);
        acceptWord(doc, out.word, shownAnswer(doc, n, d, shownStyle));
        // A word beside the selected pair leaves the pair as it was while it has a word.
        if (!selected && (doc.CurrentSlot > 0 || doc.CurrentDownSlot > 0) &&
            out.word.next != CheckOutcome::Next::Solved)
            out.word.next = CheckOutcome::Next::None;
    }
    return out;
}

EntryOutcome EnterSolverAnswer(CrosswordDocument& doc, const QByteArray& word, int shownStyle) {
    EntryOutcome out;
    if (doc.CurrentDirection != 0 && doc.CurrentDirection != 1)
        return out;
    const int n = doc.CurrentSlot;
    const Direction d = currentDirection(doc);
    QByteArray upper = cp1251::toUpper(word);
    const int length = shownSlotLength(doc, n, d);
    if (length < 1 || upper.size() != length)
        return out;

    forEachSlotCell(doc.ShownSlotTable, n, d, [&](int i, int x, int y) {
        const unsigned char code = static_cast<unsigned char>(upper.at(i));
        const int crossing = doc.CellMap.at(x, y, layer::crossingLetter(d));
        if (crossing > 0 && crossing != code) {
            out.conflict = true;
            out.position = i + 1;
            out.crossing = static_cast<unsigned char>(crossing);
            out.typed = code;
        }
        return !out.conflict;
    });
    if (out.conflict)
        return out;

    const QPoint start = shownSlotStart(doc, n, d);
    if (doc.CellMap.at(start.x(), start.y(), layer::wordLetter(d)) == 0)
        ++doc.SolvedCount;
    forEachSlotCell(doc.ShownSlotTable, n, d, [&](int i, int x, int y) {
        const unsigned char code = static_cast<unsigned char>(upper.at(i));
        doc.CellMap.set(x, y, layer::kLetter, code);
        doc.CellMap.set(x, y, layer::wordLetter(d), code);
    });
    if (shownStyle == 1)
        upper = reversed(upper);
    doc.SlotTexts.set(n, directionIndex(d), upper);
    doc.SolvedFlags.set(n, directionIndex(d), true);
    doc.Modified = true;
    out.entered = true;

    out.open = doc.WordCount - doc.SolvedCount;
    if (out.open > 0) {
        for (int k = 1; k <= doc.NumberedCount && !out.nextFound; ++k) {
            for (const Direction dir : kDirections) {
                if (shownSlotLength(doc, k, dir) >= 1 && hasOpenWord(doc, k, dir)) {
                    out.nextFound = true;
                    out.nextSlot = k;
                    out.nextDirection = dir;
                    break;
                }
            }
        }
    }
    return out;
}

bool JumpToNumber(CrosswordDocument& doc, int v, Selected& previous) {
    const Direction d = currentDirection(doc);
    const bool other = slotLength(doc, v, opposite(d)) != 0;
    if (v == doc.CurrentSlot && !other)
        return false;
    previous = {doc.CurrentSlot, d};
    if (other)
        doc.CurrentDirection = directionIndex(opposite(d));
    doc.CurrentSlot = v;
    return true;
}
