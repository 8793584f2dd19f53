#pragma once

#include "grid/CrosswordDocument.h"
#include "grid/Direction.h"
#include "grid/ShownGrid.h"

#include <QByteArray>
#include <QPoint>

// The slot tables read by name. The tables keep the files' layout, the direction an index.

// The slot's length in the drawn grid, 0 for none, and the cell it starts from (its leftmost
// or top cell).
inline int slotLength(const CrosswordDocument& doc, int number, Direction d) {
    return doc.SlotTable.at(number, 2, directionIndex(d));
}
inline QPoint slotStart(const CrosswordDocument& doc, int number, Direction d) {
    return {doc.SlotTable.at(number, 0, directionIndex(d)),
            doc.SlotTable.at(number, 1, directionIndex(d))};
}
// The same in the shown grid.
inline int shownSlotLength(const CrosswordDocument& doc, int number, Direction d) {
    return doc.ShownSlotTable.at(number, 2, directionIndex(d));
}
inline QPoint shownSlotStart(const CrosswordDocument& doc, int number, Direction d) {
    return {doc.ShownSlotTable.at(number, 0, directionIndex(d)),
            doc.ShownSlotTable.at(number, 1, directionIndex(d))};
}
// Whether the shown slot passes through shown cell (cx, cy).
inline bool shownSlotHolds(const CrosswordDocument& doc, int number, Direction d, int cx, int cy) {
    const QPoint start = shownSlotStart(doc, number, d);
    const bool across = d == Direction::Across;
    const int k = across ? cx - start.x() : cy - start.y();
    const bool inLine = across ? cy == start.y() : cx == start.x();
    return inLine && k >= 0 && k < shownSlotLength(doc, number, d);
}
// The author's clue and answer of a crossword with clues ("" for none).
inline QByteArray clueOf(const CrosswordDocument& doc, int number, Direction d) {
    return doc.SlotTexts.at(number, 0, directionIndex(d));
}
inline QByteArray answerOf(const CrosswordDocument& doc, int number, Direction d) {
    return doc.SlotTexts.at(number, 1, directionIndex(d));
}

// The same for a slot reference.
inline int slotLength(const CrosswordDocument& doc, SlotRef s) {
    return slotLength(doc, s.number, s.direction);
}
inline int shownSlotLength(const CrosswordDocument& doc, SlotRef s) {
    return shownSlotLength(doc, s.number, s.direction);
}
inline QPoint shownSlotStart(const CrosswordDocument& doc, SlotRef s) {
    return shownSlotStart(doc, s.number, s.direction);
}
inline QByteArray answerOf(const CrosswordDocument& doc, SlotRef s) {
    return answerOf(doc, s.number, s.direction);
}

// The cell `k` steps into a slot that starts at `start`.
inline QPoint stepInto(QPoint start, Direction d, int k) {
    return d == Direction::Across ? QPoint(start.x() + k, start.y())
                                  : QPoint(start.x(), start.y() + k);
}

// The direction of the selection's current slot; anything but 1 reads as across.
inline Direction currentDirection(const CrosswordDocument& doc) {
    return directionAt(doc.CurrentDirection);
}

namespace layer {
// The layer of the number of the unsolved slot of direction `d` that covers a cell.
constexpr int slotNumber(Direction d) {
    return d == Direction::Across ? kAcross : kDown;
}
// The layer of the letter the word of direction `d` puts in a cell, and of the one its crossing
// word puts there.
constexpr int wordLetter(Direction d) {
    return d == Direction::Across ? kAcrossWord : kDownWord;
}
constexpr int crossingLetter(Direction d) {
    return wordLetter(opposite(d));
}
} // namespace layer
