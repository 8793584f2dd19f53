#include "words/SlotPattern.h"

#include "grid/CrosswordDocument.h"
#include "grid/GridLimits.h"
#include "grid/SlotAccess.h"
#include "words/WordList.h"

#include <algorithm>

namespace words {

QByteArray prefilledPattern(const CrosswordDocument& doc) {
    const int n = doc.CurrentSlot;
    if (n <= 0 || (doc.CurrentDirection != 0 && doc.CurrentDirection != 1))
        return {};
    const Direction d = currentDirection(doc);
    const QPoint start = slotStart(doc, n, d);
    // A damaged table must not make the walk run on past any grid.
    const int length = std::clamp(slotLength(doc, n, d), 0, gridlimits::kMaxGridSide);
    QByteArray pattern;
    pattern.reserve(length);
    for (int i = 0; i < length; ++i) {
        const QPoint cell = stepInto(start, d, i);
        const int letter = doc.CellMap.at(cell.x(), cell.y(), layer::crossingLetter(d));
        pattern.append(letter > 0 && letter <= 255 ? static_cast<char>(letter) : kUnknownLetter);
    }
    return pattern;
}

} // namespace words
