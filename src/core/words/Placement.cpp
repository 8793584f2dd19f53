#include "words/Placement.h"

#include "grid/CrosswordDocument.h"
#include "grid/SlotAccess.h"
#include "grid/SlotWalk.h"
#include "text/CodePage.h"

namespace {

unsigned char byteAt(const QByteArray& text, qsizetype i) {
    return static_cast<unsigned char>(text.at(i));
}

} // namespace

PlacementOutcome PlaceAnswer(CrosswordDocument& doc, int n, Direction d, const QByteArray& answer,
                             const QByteArray& clue) {
    using Kind = PlacementOutcome::Kind;
    const int length = slotLength(doc, n, d);
    if (length < 1)
        return {};
    const int index = directionIndex(d);
    const QByteArray word = cp1251::toUpper(answer);

    if (word.size() == length) {
        // A blank can only arrive by pasting; it ends the placement silently.
        PlacementOutcome refused;
        bool blank = false;
        forEachSlotCell(doc.SlotTable, n, d, [&](int i, int x, int y) {
            const unsigned char c = byteAt(word, i);
            const int crossing = doc.CellMap.at(x, y, layer::crossingLetter(d));
            if (c == ' ')
                blank = true;
            else if (crossing >= 1 && crossing != c)
                refused = {Kind::Conflict, i + 1, static_cast<unsigned char>(crossing), c};
            return !blank && refused.kind == Kind::Ignored;
        });
        if (blank)
            return {};
        if (refused.kind == Kind::Conflict)
            return refused;
        doc.Modified = true;
        forEachSlotCell(doc.SlotTable, n, d, [&](int i, int x, int y) {
            doc.CellMap.set(x, y, layer::kLetter, byteAt(word, i));
            doc.CellMap.set(x, y, layer::wordLetter(d), byteAt(word, i));
        });
        doc.SlotTexts.set(n, 0, index, clue);
        doc.SlotTexts.set(n, 1, index, word);
        return {Kind::Placed};
    }

    if (word.isEmpty()) {
        if (answerOf(doc, n, d).isEmpty())
            return {};
        forEachSlotCell(doc.SlotTable, n, d, [&](int, int x, int y) {
            doc.CellMap.set(x, y, layer::kLetter, doc.CellMap.at(x, y, layer::crossingLetter(d)));
            doc.CellMap.set(x, y, layer::wordLetter(d), 0);
        });
        doc.Modified = true;
        doc.SlotTexts.set(n, 0, index, clue);
        doc.SlotTexts.set(n, 1, index, QByteArray());
        return {Kind::Removed};
    }
    return {};
}

bool KeepClue(CrosswordDocument& doc, int n, Direction d, const QByteArray& clue) {
    const int index = directionIndex(d);
    if (slotLength(doc, n, d) < 1 || clue.isEmpty() || clue == doc.SlotTexts.ref(n, 0, index))
        return false;
    doc.SlotTexts.set(n, 0, index, clue);
    doc.Modified = true;
    return true;
}

bool CanDeleteAnswer(const CrosswordDocument& doc) {
    if (doc.CurrentDirection != 0 && doc.CurrentDirection != 1)
        return false;
    const int n = doc.CurrentSlot;
    const Direction d = currentDirection(doc);
    if (doc.Mode == EditMode::ModeAuthor)
        return !answerOf(doc, n, d).isEmpty();
    if (doc.Mode == EditMode::ModeSolveNoAnswers)
        return doc.SolvedFlags.at(n, directionIndex(d));
    return false;
}

void DeleteAnswer(CrosswordDocument& doc) {
    if (!CanDeleteAnswer(doc))
        return;
    const int n = doc.CurrentSlot;
    const Direction d = currentDirection(doc);
    forEachSlotCell(doc.ShownSlotTable, n, d, [&](int, int x, int y) {
        doc.CellMap.set(x, y, layer::wordLetter(d), 0);
        if (doc.CellMap.at(x, y, layer::crossingLetter(d)) == 0)
            doc.CellMap.set(x, y, layer::kLetter, 0);
    });
    const int index = directionIndex(d);
    if (doc.Mode == EditMode::ModeAuthor) {
        doc.SlotTexts.set(n, 0, index, QByteArray());
        doc.SlotTexts.set(n, 1, index, QByteArray());
    } else {
        doc.SolvedFlags.set(n, index, false);
        doc.SlotTexts.set(n, index, QByteArray());
        --doc.SolvedCount;
    }
    doc.Modified = true;
}
