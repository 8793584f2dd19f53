// The fill engine against an independent complete solver: a SAT encoding of the same problem,
// solved by cadical run as a tool.
#include "fill/FillEngine.h"
#include "support/FillGrid.h"
#include "support/SoundFill.h"

#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <random>

using fill::Lexicon;
using fill::Problem;
using fill::Result;

namespace {

// Clauses in DIMACS, variable by variable.
class Cnf {
public:
    int variable() { return ++variables_; }
    void clause(const std::vector<int>& literals) {
        for (const int l : literals)
            text_ += QByteArray::number(l) + ' ';
        text_ += "0\n";
        ++clauses_;
    }
    // At most one of `xs` true, by a ladder of helper variables (each true once one of the
    // literals up to it is): linear where pairs would grow with the square.
    void atMostOne(const std::vector<int>& xs) {
        int before = 0; // the ladder up to the previous literal
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (before != 0)
                clause({-xs[i], -before});
            if (i + 1 == xs.size())
                break;
            const int upTo = variable();
            clause({-xs[i], upTo});
            if (before != 0)
                clause({-before, upTo});
            before = upTo;
        }
    }
    QByteArray dimacs() const {
        return "p cnf " + QByteArray::number(variables_) + ' ' + QByteArray::number(clauses_) +
               '\n' + text_;
    }

private:
    int variables_ = 0;
    int clauses_ = 0;
    QByteArray text_;
};

// The fill as satisfiability: per slot one choice among the words of its length that keep its
// placed letters; per open cell a variable per letter, at most one true; a chosen word sets
// its letters; every slot a word; no word chosen in two slots. A slot the author filled whole
// keeps its word, which no other slot may take.
struct SatEncoding {
    QByteArray dimacs;
    std::vector<std::vector<std::pair<int, QByteArray>>> choices; // per slot: (variable, word)
};

SatEncoding encode(const Problem& p, const QByteArrayList& words, const QByteArray& alphabet) {
    SatEncoding e;
    Cnf cnf;
    std::vector<std::vector<int>> letterVar(static_cast<std::size_t>(p.cellCount));
    for (int c = 0; c < p.cellCount; ++c) {
        if (p.fixed[c] != '\0')
            continue;
        auto& v = letterVar[static_cast<std::size_t>(c)];
        for (qsizetype a = 0; a < alphabet.size(); ++a)
            v.push_back(cnf.variable());
        cnf.atMostOne(v);
    }
    QSet<QByteArray> placedWhole;
    std::vector<bool> kept(p.slotCells.size(), false);
    for (std::size_t s = 0; s < p.slotCells.size(); ++s) {
        QByteArray word;
        for (const int c : p.slotCells[s])
            word += p.fixed[c];
        kept[s] = !word.contains('\0');
        if (kept[s])
            placedWhole.insert(word);
    }
    QHash<QByteArray, std::vector<int>> slotsOfWord; // the variables choosing a word
    e.choices.resize(p.slotCells.size());
    for (std::size_t s = 0; s < p.slotCells.size(); ++s) {
        if (kept[s])
            continue;
        const std::vector<int>& cells = p.slotCells[s];
        std::vector<int> some;
        // Per position and letter: the words with that letter there.
        std::vector<std::vector<std::vector<int>>> support(
            cells.size(), std::vector<std::vector<int>>(static_cast<std::size_t>(alphabet.size())));
        for (const QByteArray& word : words) {
            if (word.size() != static_cast<qsizetype>(cells.size()) || placedWhole.contains(word))
                continue;
            bool keepsPlaced = true;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const char placed = p.fixed[cells[k]];
                keepsPlaced = keepsPlaced && (placed == '\0' || placed == word[qsizetype(k)]);
            }
            if (!keepsPlaced)
                continue;
            const int x = cnf.variable();
            e.choices[s].emplace_back(x, word);
            some.push_back(x);
            slotsOfWord[word].push_back(x);
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (p.fixed[cells[k]] == '\0') {
                    const auto a =
                        static_cast<std::size_t>(alphabet.indexOf(word[static_cast<qsizetype>(k)]));
                    cnf.clause({-x, letterVar[static_cast<std::size_t>(cells[k])][a]});
                    support[k][a].push_back(x);
                }
            }
        }
        cnf.clause(some);
        // Redundant, for the solver's speed: a letter in a cell needs a word of the slot with
        // that letter there.
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (p.fixed[cells[k]] == '\0')
                for (std::size_t a = 0; a < support[k].size(); ++a) {
                    std::vector<int> c = support[k][a];
                    c.insert(c.begin(), -letterVar[static_cast<std::size_t>(cells[k])][a]);
                    cnf.clause(c);
                }
    }
    for (const std::vector<int>& choosing : std::as_const(slotsOfWord))
        cnf.atMostOne(choosing);
    e.dimacs = cnf.dimacs();
    return e;
}

// The solver's verdict, and for a satisfiable problem its fill decoded back into words.
struct SatAnswer {
    bool decided = false;
    bool satisfiable = false;
    Result fill;
};

constexpr int kSatSeconds = 20; // per problem; each takes a few milliseconds

SatAnswer solveBySat(const QString& solver, const Problem& p, const QByteArrayList& words,
                     const QByteArray& alphabet) {
    const SatEncoding e = encode(p, words, alphabet);
    QProcess process;
    process.start(solver,
                  {QStringLiteral("-q"), QStringLiteral("-t"), QString::number(kSatSeconds)});
    process.write(e.dimacs);
    process.closeWriteChannel();
    SatAnswer answer;
    if (!process.waitForFinished((kSatSeconds + 10) * 1000)) {
        process.kill();
        process.waitForFinished();
        return answer;
    }
    const int code = process.exitCode(); // 10 satisfiable, 20 not
    answer.decided = code == 10 || code == 20;
    answer.satisfiable = code == 10;
    if (!answer.satisfiable)
        return answer;
    QSet<int> trueVariables;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("v "))
            for (const QByteArray& literal : line.mid(2).split(' '))
                if (literal.toInt() > 0)
                    trueVariables.insert(literal.toInt());
    answer.fill.status = Result::Status::Filled;
    for (std::size_t s = 0; s < p.slotCells.size(); ++s) {
        QByteArray word;
        for (const int c : p.slotCells[s])
            word += p.fixed[c];
        for (const auto& [x, candidate] : e.choices[s])
            if (trueVariables.contains(x))
                word = candidate;
        answer.fill.words.push_back(word);
    }
    return answer;
}

// A random grid of `size`, with about `blackShare` black cells and now and then a placed
// letter; a random list over `alphabet`, some of it forbidden. A planted fill puts the words of
// one fill of the grid into the list among the random ones: often the only fill, found only by
// a search that misses no choice; with one of them forbidden, often none is left.
enum class Planted { No, Fill, FillLessOneWord };

struct RandomCase {
    Problem problem;
    QByteArrayList words; // the usable ones
    Lexicon lexicon;
    QByteArray shown;
};

RandomCase randomCase(std::mt19937& rng, int size, double blackShare, const QByteArray& alphabet,
                      int wordsPerLength, Planted planted) {
    const auto letter = [&] {
        return alphabet[static_cast<qsizetype>(rng() % static_cast<unsigned>(alphabet.size()))];
    };
    RandomCase rc;
    QByteArrayList rows;
    QByteArray letters; // the planted fill
    std::uniform_real_distribution<double> unit(0, 1);
    for (int y = 0; y < size; ++y) {
        QByteArray row;
        for (int x = 0; x < size; ++x) {
            const double r = unit(rng);
            letters += letter();
            row += r < blackShare ? '#' : r < blackShare + 0.03 ? letters.back() : '.';
        }
        rows.append(row);
    }
    rc.problem = grid(rows);
    rc.shown = rows.join('/');
    QSet<QByteArray> drawn;
    const auto add = [&](const QByteArray& word, bool forbidden) {
        if (drawn.contains(word))
            return;
        drawn.insert(word);
        rc.lexicon.add(word);
        if (forbidden)
            rc.lexicon.forbid(word);
        else
            rc.words.append(word);
    };
    if (planted != Planted::No && !rc.problem.slotCells.empty()) {
        const std::size_t slotCount = rc.problem.slotCells.size();
        const std::size_t left =
            planted == Planted::FillLessOneWord ? rng() % slotCount : slotCount;
        for (std::size_t s = 0; s < slotCount; ++s) {
            QByteArray word;
            for (const int c : rc.problem.slotCells[s])
                word += letters[c];
            add(word, s == left);
        }
    }
    for (int length = 2; length <= size; ++length)
        for (int i = 0; i < wordsPerLength; ++i) {
            QByteArray word;
            for (int k = 0; k < length; ++k)
                word += letter();
            add(word, rng() % 20 == 0);
        }
    return rc;
}

// Every answer of the engine against the complete solver: a fill it finds is sound, "no fill"
// is unsatisfiable, and a satisfiable problem is filled. Grids from 4 × 4 to 8 × 8, random
// lists and lists with a planted fill (where a search that wrongly skips choices says "no
// fill"), racing searches included, and restarts every few steps now and then, so that what a
// search keeps across them is checked too.
TEST(FillSatCrossCheck, AgreesWithAnIndependentSatSolver) {
    const QString solver = QStandardPaths::findExecutable(QStringLiteral("cadical"));
    ASSERT_FALSE(solver.isEmpty()) << "cadical not found: run scripts/deps.sh";
    std::mt19937 rng(30);
    int filled = 0;
    int unfillable = 0;
    for (int round = 0; round < 120; ++round) {
        const int size = 4 + round % 5;
        const QByteArray alphabet = QByteArray("ABCDEFGH").left(4 + round % 4);
        const auto planted = static_cast<Planted>(round / 5 % 3);
        // Fewer random words beside a planted fill, which then is more often the only one.
        const int words = (size <= 5 ? 30 : 60 + 10 * size) / (planted == Planted::No ? 1 : 2);
        RandomCase rc = randomCase(rng, size, 0.12 + 0.02 * (round % 5), alphabet, words, planted);
        SCOPED_TRACE(rc.shown.toStdString());
        fill::Options o;
        o.seed = rng();
        o.threads = 1 + round % 2;
        if (round % 3 == 0)
            o.restartSteps = 4;
        const Result r = fill::fillGrid(rc.problem, rc.lexicon, o);
        const SatAnswer sat = solveBySat(solver, rc.problem, rc.words, alphabet);
        ASSERT_TRUE(sat.decided) << "cadical gave no answer within " << kSatSeconds << " s";
        if (sat.satisfiable) {
            // The encoding itself is checked by the same checker.
            EXPECT_TRUE(soundFill(rc.problem, rc.lexicon, sat.fill));
            EXPECT_TRUE(soundFill(rc.problem, rc.lexicon, r));
            ++filled;
        } else {
            EXPECT_EQ(r.status, Result::Status::NoFill);
            ++unfillable;
        }
        if (r.status == Result::Status::NoFill) {
            EXPECT_FALSE(sat.satisfiable) << "the engine said no fill where one exists";
        }
    }
    // Both kinds, in numbers.
    EXPECT_GT(filled, 40);
    EXPECT_GT(unfillable, 10);
}

} // namespace
