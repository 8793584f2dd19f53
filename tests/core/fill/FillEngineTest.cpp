#include "fill/FillEngine.h"
#include "fill/FillProblem.h"
#include "fill/FillWords.h"
#include "grid/CrosswordDocument.h"
#include "support/FillGrid.h"
#include "support/FilledCrossword.h"
#include "support/GridPattern.h"
#include "support/SoundFill.h"
#include "text/CodePage.h"
#include "words/Placement.h"
#include "words/WordList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <thread>

using fill::Lexicon;
using fill::Problem;
using fill::Result;

namespace {

// Whether any fill exists, by trying every letter in every open cell.
bool fillExists(const Problem& p, const QSet<QByteArray>& words, const QByteArray& alphabet) {
    std::vector<int> openCells;
    for (int c = 0; c < p.cellCount; ++c) {
        bool inSlot = false;
        for (const auto& s : p.slotCells)
            inSlot = inSlot || std::find(s.begin(), s.end(), c) != s.end();
        if (inSlot && p.fixed[c] == '\0')
            openCells.push_back(c);
    }
    QByteArray cell = p.fixed;
    std::function<bool(std::size_t)> tryFrom = [&](std::size_t i) {
        if (i == openCells.size()) {
            QSet<QByteArray> seen;
            for (const auto& s : p.slotCells) {
                QByteArray w;
                bool placedWhole = true;
                for (const int c : s) {
                    w.append(cell[c]);
                    placedWhole = placedWhole && p.fixed[c] != '\0';
                }
                if ((!placedWhole && !words.contains(w)) || seen.contains(w))
                    return false;
                seen.insert(w);
            }
            return true;
        }
        for (const char letter : alphabet) {
            cell[openCells[i]] = letter;
            if (tryFrom(i + 1))
                return true;
        }
        return false;
    };
    return tryFrom(0);
}

// Fills with `seed` and expects a sound fill exactly when the exhaustive search finds one;
// returns whether one exists.
bool agreesWithExhaustiveSearch(const Problem& p, const Lexicon& l, const QSet<QByteArray>& words,
                                const QByteArray& alphabet, std::uint64_t seed) {
    fill::Options o;
    o.seed = seed;
    const Result r = fill::fillGrid(p, l, o);
    const bool exists = fillExists(p, words, alphabet);
    if (exists) {
        EXPECT_TRUE(soundFill(p, l, r));
    } else {
        EXPECT_EQ(r.status, Result::Status::NoFill);
        // Named either way: the slot nothing fits, or where the whole search failed most.
        if (!p.slotCells.empty()) {
            EXPECT_NE(r.deadSlot >= 0, r.hardestSlot >= 0);
        }
    }
    return exists;
}

TEST(FillEngine, SmallGridsAreFilledOrReportedUnfillable) {
    struct Case {
        const char* name;
        QByteArrayList rows;
        QByteArrayList words;
        bool fills;
    };
    const Case cases[] = {
        {"a word square", {"..", ".."}, {"AB", "CD", "AC", "BD"}, true},
        {"the columns are not words", {"..", ".."}, {"AB", "CD", "XY"}, false},
        {"only by repeating a word", {"..", ".."}, {"AA"}, false},
        {"a placed letter kept", {"C.", ".."}, {"AB", "CD", "AC", "BD", "CA", "DB"}, true},
        {"a placed letter no word has", {"Z.", ".."}, {"AB", "CD", "AC", "BD"}, false},
        {"a placed word outside the lists stays", {"QQ", ".."}, {"QA", "QB", "AB", "XY"}, true},
        {"a ring with a black centre",
         {"...", ".#.", "..."},
         {"CAT", "TOP", "CAT", "TAP", "COT", "TEA", "PEA", "APE"},
         true},
        {"no word of a slot's length", {"...", "#.#"}, {"ABC", "XY"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Problem p = grid(c.rows);
        const Lexicon l = lexicon(c.words);
        const Result r = fill::fillGrid(p, l);
        if (c.fills) {
            EXPECT_TRUE(soundFill(p, l, r));
        } else {
            EXPECT_EQ(r.status, Result::Status::NoFill);
        }
    }
}

TEST(FillEngine, ASlotNoWordFitsIsNamedBeforeAnySearch) {
    const Problem p = grid({"Z.", ".."});
    const Result r = fill::fillGrid(p, lexicon({"AB", "CD", "AC", "BD"}));
    EXPECT_EQ(r.status, Result::Status::NoFill);
    ASSERT_GE(r.deadSlot, 0);
    EXPECT_NE(std::find(p.slotCells[static_cast<std::size_t>(r.deadSlot)].begin(),
                        p.slotCells[static_cast<std::size_t>(r.deadSlot)].end(), 0),
              p.slotCells[static_cast<std::size_t>(r.deadSlot)].end())
        << "the dead slot runs through the cell with the impossible letter";
}

TEST(FillEngine, ForbiddenWordsAreNeverUsed) {
    const Problem p = grid({"..", ".."});
    Lexicon l = lexicon({"AB", "CD", "AC", "BD"});
    EXPECT_EQ(fill::fillGrid(p, l).status, Result::Status::Filled);
    l.forbid("CD");
    EXPECT_EQ(fill::fillGrid(p, l).status, Result::Status::NoFill);
    l.add("CD"); // adding it again does not lift the ban
    EXPECT_EQ(fill::fillGrid(p, l).status, Result::Status::NoFill);
}

// Every three-letter word of A, B, C, D: many fills of an open 3 × 3.
Lexicon allWords3(QByteArrayList* list = nullptr) {
    Lexicon l;
    const QByteArray letters = "ABCD";
    for (const char a : letters)
        for (const char b : letters)
            for (const char c : letters) {
                const char chars[] = {a, b, c};
                const QByteArray w(chars, 3);
                l.add(w);
                if (list)
                    list->append(w);
            }
    return l;
}

TEST(FillEngine, TheSameSeedGivesTheSameFillAndOthersDiffer) {
    const Problem p = grid({"...", "...", "..."});
    const Lexicon l = allWords3();
    // Racing searches too: the answer must not depend on which thread ran faster.
    for (const int threads : {1, 2, 3}) {
        SCOPED_TRACE(threads);
        fill::Options o;
        o.seed = 7;
        o.threads = threads;
        const Result first = fill::fillGrid(p, l, o);
        ASSERT_TRUE(soundFill(p, l, first));
        for (int again = 0; again < 5; ++again)
            EXPECT_EQ(fill::fillGrid(p, l, o).words, first.words);
        QSet<QByteArrayList> fills;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            o.seed = seed;
            const Result r = fill::fillGrid(p, l, o);
            ASSERT_TRUE(soundFill(p, l, r));
            fills.insert(QByteArrayList(r.words.begin(), r.words.end()));
        }
        EXPECT_GT(fills.size(), 1);
    }
}

TEST(FillEngine, CancelledAndLimitedSearchesSayWhy) {
    // An open 5 × 5 over four letters without repeats is out of reach of a short search.
    const Problem p = grid({".....", ".....", ".....", ".....", "....."});
    Lexicon l;
    const QByteArray letters = "ABCD";
    std::mt19937 rng(3);
    for (int i = 0; i < 300; ++i) {
        QByteArray w;
        for (int k = 0; k < 5; ++k)
            w.append(letters[static_cast<qsizetype>(rng() % 4)]);
        l.add(w);
    }
    std::atomic_bool cancel = true;
    fill::Options o;
    o.cancel = &cancel;
    EXPECT_EQ(fill::fillGrid(p, l, o).status, Result::Status::Cancelled);

    cancel = false;
    std::thread stopper([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel = true;
    });
    const Result r = fill::fillGrid(p, l, o);
    stopper.join();
    EXPECT_TRUE(r.status == Result::Status::Cancelled || soundFill(p, l, r) ||
                r.status == Result::Status::NoFill);

    o.cancel = nullptr;
    o.stepLimit = 5;
    int reports = 0;
    o.progress = [&reports](int filled, int total) {
        ++reports;
        EXPECT_LE(filled, total);
    };
    const Result limited = fill::fillGrid(p, l, o);
    EXPECT_TRUE(limited.status == Result::Status::LimitReached ||
                limited.status == Result::Status::NoFill || soundFill(p, l, limited));
    EXPECT_LE(limited.steps, 6);
    EXPECT_GE(reports, 1);
}

TEST(FillEngine, FillExistsExactlyWhenAnExhaustiveSearchFindsOne) {
    std::mt19937 rng(11);
    const QByteArray alphabet = "ABC";
    int filled = 0;
    int unfillable = 0;
    for (int round = 0; round < 120; ++round) {
        const int w = 2 + static_cast<int>(rng() % 2);
        const int h = 2 + static_cast<int>(rng() % 2);
        QByteArrayList rows;
        for (int y = 0; y < h; ++y) {
            QByteArray row;
            for (int x = 0; x < w; ++x) {
                const unsigned r = rng() % 10;
                row.append(r == 0   ? '#'
                           : r == 1 ? alphabet[static_cast<qsizetype>(rng() % 3)]
                                    : '.');
            }
            rows.append(row);
        }
        QSet<QByteArray> words;
        Lexicon l;
        const int count = 2 + static_cast<int>(rng() % 14);
        for (int i = 0; i < count; ++i) {
            const int len = 2 + static_cast<int>(rng() % 2);
            QByteArray word;
            for (int k = 0; k < len; ++k)
                word.append(alphabet[static_cast<qsizetype>(rng() % 3)]);
            words.insert(word);
            l.add(word);
        }
        const Problem p = grid(rows);
        SCOPED_TRACE(rows.join('/').toStdString());
        (agreesWithExhaustiveSearch(p, l, words, alphabet, rng()) ? filled : unfillable) += 1;
    }
    // The random cases hold both kinds.
    EXPECT_GT(filled, 10);
    EXPECT_GT(unfillable, 10);
}

TEST(FillEngine, ACrosswordBeingAuthoredKeepsItsPlacedAnswers) {
    // 1 across and 1 down share the corner; 2 down and 3 across close the ring.
    CrosswordDocument doc = analysedGrid({"...", ".#.", "..."});
    ASSERT_EQ(PlaceAnswer(doc, 1, Direction::Across, "cat", "clue").kind,
              PlacementOutcome::Kind::Placed);
    const fill::DocumentProblem dp = fill::problemFrom(doc);
    ASSERT_EQ(dp.refs.size(), 4u);
    EXPECT_EQ(dp.refs[0], (SlotRef{1, Direction::Across}));
    EXPECT_EQ(dp.problem.fixed.left(3), QByteArray("CAT"));

    const Lexicon l = lexicon({"COT", "TOP", "TEA", "TAP", "CUT", "PEA", "APE"});
    const Result r = fill::fillGrid(dp.problem, l);
    ASSERT_TRUE(soundFill(dp.problem, l, r));
    EXPECT_EQ(r.words[0], QByteArray("CAT")) << "the author's word stays, though not a listed one";
}

TEST(FillEngine, LetterByLetterSearchAgreesWithAnExhaustiveSearch) {
    // Rows with more three-letter words than are tried one by one, so cells get letters one at
    // a time; columns from a few two-letter words.
    std::mt19937 rng(5);
    const QByteArray alphabet = "ABCDEFG";
    int filled = 0;
    int unfillable = 0;
    for (int round = 0; round < 24; ++round) {
        QSet<QByteArray> words;
        Lexicon l;
        const auto add = [&](const QByteArray& w) {
            words.insert(w);
            l.add(w);
        };
        for (const char a : alphabet)
            for (const char b : alphabet)
                for (const char c : alphabet)
                    if (rng() % 8 != 0)
                        add(QByteArray(1, a).append(b).append(c));
        const int pairs = 3 + static_cast<int>(rng() % 12);
        for (int i = 0; i < pairs; ++i)
            add(QByteArray(1, alphabet[static_cast<qsizetype>(rng() % 7)])
                    .append(alphabet[static_cast<qsizetype>(rng() % 7)]));
        QByteArrayList rows = {"...", "..."};
        if (round % 3 == 0)
            rows[1][static_cast<qsizetype>(rng() % 3)] =
                alphabet[static_cast<qsizetype>(rng() % 7)];
        const Problem p = grid(rows);
        SCOPED_TRACE(round);
        (agreesWithExhaustiveSearch(p, l, words, alphabet, rng()) ? filled : unfillable) += 1;
    }
    EXPECT_GT(filled, 3);
    EXPECT_GT(unfillable, 3);
}

TEST(FillEngine, SuggestionsFitTheSlotAndLeaveEveryCrossingAWord) {
    // The ring: slot 0 the top row, 1 the bottom row, 2 the left column, 3 the right column.
    const Problem ring = grid({"...", ".#.", "..."});
    // Through the ring's corners only C.., T.. and ..T, ..P, ..A words cross.
    const Lexicon l = lexicon({"CAT", "COT", "CUP", "TOP", "TAP", "PEA", "APE", "CUT", "TEA"});
    const auto top = fill::suggestWords(ring, l, 0, 10);
    ASSERT_FALSE(top.empty());
    for (const QByteArray& word : top) {
        SCOPED_TRACE(word.toStdString());
        Problem placed = ring;
        for (int k = 0; k < 3; ++k)
            placed.fixed[k] = word[k];
        fill::Options settleOnly;
        settleOnly.stepLimit = 0;
        EXPECT_NE(fill::fillGrid(placed, l, settleOnly).status, Result::Status::NoFill)
            << "a suggestion leaves a crossing without a word";
    }
    // CAT leaves the right column three words (TOP, TAP, TEA), CUP one (PEA).
    const auto at = [&top](const char* w) {
        return std::find(top.begin(), top.end(), QByteArray(w));
    };
    ASSERT_NE(at("CAT"), top.end());
    ASSERT_NE(at("CUP"), top.end());
    EXPECT_LT(at("CAT"), at("CUP")) << "best first";
    // APE would need a column starting with A and one starting with E: none.
    EXPECT_EQ(std::count(top.begin(), top.end(), QByteArray("APE")), 0);
    EXPECT_LE(fill::suggestWords(ring, l, 0, 1).size(), 1u);

    struct Case {
        const char* name;
        QByteArrayList rows;
        int slot;
        std::vector<QByteArray> expected;
    };
    const Case cases[] = {
        {"a slot the author filled", {"CAT", ".#.", "..."}, 0, {}},
        {"a slot no word fits", {"Z..", ".#.", "..."}, 0, {}},
        {"no such slot", {"...", ".#.", "..."}, 9, {}},
    };
    const Lexicon one = lexicon({"CAT", "TOP", "CUP", "PEA", "TEA"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fill::suggestWords(grid(c.rows), one, c.slot, 10), c.expected);
    }
}

TEST(FillEngine, DeadCellsAreThoseOfSlotsNoWordCanFillAnyMore) {
    struct Case {
        const char* name;
        QByteArrayList rows;
        std::vector<int> dead;
    };
    // Cells: 0 1 2 / 3 # 5 / 6 7 8.
    const Case cases[] = {
        {"a fillable ring", {"...", ".#.", "..."}, {}},
        {"a letter no word has", {"Z..", ".#.", "..."}, {0, 1, 2, 3, 6}},
        {"a top word whose end starts no column", {"TEA", ".#.", "..."}, {2, 5, 8}},
        {"an author's word outside the lists stays, its crossings die",
         {"XYZ", ".#.", "..."},
         {0, 2, 3, 5, 6, 8}},
    };
    const Lexicon l = lexicon({"CAT", "TOP", "CUP", "PEA", "TEA", "CAP"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fill::deadCells(grid(c.rows), l), c.dead);
    }
}

TEST(FillWords, TheListsOfEveryFolderLessTheWordsNeverToUse) {
    QTemporaryDir program;
    QTemporaryDir user;
    ASSERT_TRUE(program.isValid() && user.isValid());
    const auto writeList = [](const QString& folder, int length, const QList<QByteArray>& list) {
        QDir().mkpath(folder + QStringLiteral("Data"));
        QFile f(words::wordListPath(folder, length));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(words::writeWordList(f, length, list));
    };
    const QString programFolder = program.path() + QLatin1Char('/');
    const QString userFolder = user.path() + QLatin1Char('/');
    const QByteArray kot = cp1251::fromUnicode(u"КОТ");
    const QByteArray dom = cp1251::fromUnicode(u"ДОМ");
    const QByteArray les = cp1251::fromUnicode(u"ЛЕС");
    const QByteArray sova = cp1251::fromUnicode(u"СОВА");
    writeList(programFolder, 3, {kot, dom});
    writeList(userFolder, 3, {les});
    writeList(userFolder, 4, {sova});
    {
        // Written by hand in a text editor: UTF-8, lower case, blank lines.
        QFile never(fill::neverListPath(userFolder));
        ASSERT_TRUE(never.open(QIODevice::WriteOnly));
        never.write(QStringLiteral("дом\n\n  сова \n").toUtf8());
    }
    const Lexicon l = fill::loadLexicon({programFolder, userFolder, QString()});
    EXPECT_TRUE(l.contains(kot));
    EXPECT_TRUE(l.contains(les)) << "the user's own list adds to the program's";
    EXPECT_FALSE(l.contains(dom));
    EXPECT_FALSE(l.contains(sova));

    // A list saved in Windows-1251 reads as well.
    QBuffer legacy;
    legacy.setData(cp1251::fromUnicode(u"лес\r\nКот\r\n"));
    ASSERT_TRUE(legacy.open(QIODevice::ReadOnly));
    EXPECT_EQ(fill::readNeverList(legacy), (QList<QByteArray>{les, kot}));
}

} // namespace
