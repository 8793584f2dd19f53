#include "grid/ShownGrid.h"

#include "grid/CrosswordDocument.h"
#include "grid/SlotAccess.h"

#include <algorithm>

int shownLayerBound(const CrosswordDocument& doc) {
    return (doc.Mode == EditMode::ModeAuthor || doc.Mode == EditMode::ModeSolveNoAnswers) ? 5 : 3;
}

QByteArray shownSlotText(const CrosswordDocument& doc, int number, Direction direction) {
    const int d = directionIndex(direction);
    if (doc.Mode == EditMode::ModeAuthor && !doc.NoAnswers)
        return answerOf(doc, number, direction);
    if (!doc.SolvedFlags.at(number, d))
        return {};
    if (doc.Mode == EditMode::ModeSolveNoAnswers)
        return doc.SlotTexts.at(number, d); // the solver's word, in a table without clues
    if (doc.Mode == EditMode::ModeSolve)
        return answerOf(doc, number, direction);
    return {};
}

void buildShownGrid(CrosswordDocument& doc, int shownStyle) {
    const int w = doc.GridWidth;
    const int h = doc.GridHeight;
    const int n = doc.NumberedCount;
    const int k = shownLayerBound(doc);
    const bool turned = shownStyle != 0;
    doc.CellMap = Table<int>::withBounds(w, h, k);
    doc.ShownSlotTable = Table<int>::withBounds(n, 2, 1);

    for (int number = 1; number <= n; ++number) {
        for (const Direction dir : kDirections) {
            const int d = directionIndex(dir);
            const bool across = dir == Direction::Across;
            const QPoint drawn = slotStart(doc, number, dir);
            int x = drawn.x();
            int y = drawn.y();
            int len = slotLength(doc, number, dir);
            if (len <= 0 || x < 0 || y < 0 || x >= w || y >= h)
                continue;
            len = std::min(len, across ? w - x : h - y);

            if (turned) {
                const int tx = w - 1 - x;
                const int ty = h - 1 - y;
                doc.CellMap.set(tx, ty, layer::kNumber, number);
                x = across ? tx - (len - 1) : tx;
                y = across ? ty : ty - (len - 1);
            } else {
                doc.CellMap.set(x, y, layer::kNumber, number);
            }
            doc.ShownSlotTable.set(number, 0, d, x);
            doc.ShownSlotTable.set(number, 1, d, y);
            doc.ShownSlotTable.set(number, 2, d, len);

            const QByteArray text = shownSlotText(doc, number, dir);
            const bool unsolved = !doc.SolvedFlags.at(number, d);
            // The letters hints gave away show in words still open.
            const QByteArray given = unsolved && doc.Mode == EditMode::ModeSolve
                                         ? answerOf(doc, number, dir)
                                         : QByteArray();
            for (int i = 0; i < len; ++i) {
                const QPoint cell = stepInto({x, y}, dir, i);
                const int cx = cell.x();
                const int cy = cell.y();
                if (unsolved)
                    doc.CellMap.set(cx, cy, layer::slotNumber(dir), number);
                // Turned, the shown start holds the word's last letter.
                const int at = turned ? len - 1 - i : i;
                if (at < given.size() &&
                    doc.Aids.RevealedCells.at(turned ? w - 1 - cx : cx, turned ? h - 1 - cy : cy))
                    doc.CellMap.set(cx, cy, layer::kLetter, static_cast<unsigned char>(given[at]));
                if (at >= text.size())
                    continue;
                const int code = static_cast<unsigned char>(text[at]);
                doc.CellMap.set(cx, cy, layer::kLetter, code);
                if (k == 5)
                    doc.CellMap.set(cx, cy, layer::wordLetter(dir), code);
            }
        }
    }
}

std::vector<bool> shownSlotCells(const CrosswordDocument& doc) {
    const int w = std::max(doc.GridWidth, 0);
    const int h = std::max(doc.GridHeight, 0);
    std::vector<bool> covered(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int n = 1; n <= doc.NumberedCount; ++n)
        for (const Direction d : kDirections) {
            const QPoint start = shownSlotStart(doc, n, d);
            const int len = shownSlotLength(doc, n, d);
            for (int k = 0; k < len; ++k) {
                const QPoint cell = stepInto(start, d, k);
                const int x = cell.x();
                const int y = cell.y();
                if (x < 0 || y < 0 || x >= w || y >= h)
                    break;
                covered[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x)] = true;
            }
        }
    return covered;
}
