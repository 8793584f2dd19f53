#pragma once

#include "fill/FillEngine.h"

#include <QSet>

#include <gtest/gtest.h>

// What a sound fill is: every slot a word of the lists (or as the author placed it whole),
// each cell one letter, placed letters kept, no word twice.
inline ::testing::AssertionResult soundFill(const fill::Problem& p, const fill::Lexicon& l,
                                            const fill::Result& r) {
    if (r.status != fill::Result::Status::Filled || r.words.size() != p.slotCells.size())
        return ::testing::AssertionFailure() << "not filled";
    QByteArray cell(p.cellCount, '\0');
    QSet<QByteArray> seen;
    for (std::size_t s = 0; s < p.slotCells.size(); ++s) {
        const QByteArray& word = r.words[s];
        bool placedWhole = true;
        for (std::size_t k = 0; k < p.slotCells[s].size(); ++k) {
            const int c = p.slotCells[s][k];
            if (p.fixed[c] == '\0')
                placedWhole = false;
            else if (p.fixed[c] != word[static_cast<qsizetype>(k)])
                return ::testing::AssertionFailure() << "placed letter changed in " << word.data();
            if (cell[c] != '\0' && cell[c] != word[static_cast<qsizetype>(k)])
                return ::testing::AssertionFailure() << "crossing disagrees at cell " << c;
            cell[c] = word[static_cast<qsizetype>(k)];
        }
        if (!placedWhole && !l.contains(word))
            return ::testing::AssertionFailure() << word.data() << " is not a word of the lists";
        if (seen.contains(word))
            return ::testing::AssertionFailure() << word.data() << " twice";
        seen.insert(word);
    }
    return ::testing::AssertionSuccess();
}
