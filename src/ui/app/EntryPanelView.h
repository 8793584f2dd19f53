#pragma once

#include "grid/Direction.h"

#include <QObject>

#include <array>

class AppState;
class QLabel;
class QLineEdit;

// The entry panel's texts follow the session by themselves: the author's current slot (its
// clue in the label of its direction and in the clue box, its answer in the answer box), the
// solver's pair in the two clue labels, the count of words (all of them while authoring, the
// open ones otherwise). A new crossword or mode starts the boxes empty. Where the focus goes
// stays with the window.
class EntryPanelView : public QObject {
    Q_OBJECT
public:
    EntryPanelView(AppState& state, std::array<QLabel*, 2> clueLabels, QLineEdit& clueBox,
                   QLineEdit& answerBox, QLabel& wordCount, QObject* parent);

    // A number the solver chose: the answer box starts empty.
    void clearAnswer();
    // The texts again in the loaded language.
    void retranslate();

private:
    // The clues of the solver's pair, while solving with answers.
    void showSolverClues();
    void showWordCount();
    void showNewCrossword();
    void showSelection();
    void showAuthorSlot();
    void clueTyped();
    QLabel* labelOf(Direction d) const {
        return clueLabels_[static_cast<std::size_t>(directionIndex(d))];
    }

    AppState& state_;
    std::array<QLabel*, 2> clueLabels_;
    QLineEdit& clueBox_;
    QLineEdit& answerBox_;
    QLabel& wordCount_;
};
