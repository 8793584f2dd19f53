#include "app/EntryPanelView.h"

#include "app/AppState.h"
#include "app/language/LanguageFile.h"
#include "grid/SlotAccess.h"
#include "text/CodePage.h"

#include <QLabel>
#include <QLineEdit>

EntryPanelView::EntryPanelView(AppState& state, std::array<QLabel*, 2> clueLabels,
                               QLineEdit& clueBox, QLineEdit& answerBox, QLabel& wordCount,
                               QObject* parent)
    : QObject(parent), state_(state), clueLabels_(clueLabels), clueBox_(clueBox),
      answerBox_(answerBox), wordCount_(wordCount) {
    // Clues are the author's text, never markup.
    for (QLabel* l : clueLabels_)
        l->setTextFormat(Qt::PlainText);
    CrosswordSession& session = state_.session;
    connect(&session, &CrosswordSession::documentReplaced, this, &EntryPanelView::showNewCrossword);
    connect(&session, &CrosswordSession::modeChanged, this, &EntryPanelView::showNewCrossword);
    connect(&session, &CrosswordSession::selectionChanged, this, &EntryPanelView::showSelection);
    connect(&session, &CrosswordSession::pictureSettingsChanged, this,
            &EntryPanelView::showSolverClues);
    // The author's words placed, removed or filled in: the boxes show what the slot now holds.
    connect(&session, &CrosswordSession::cellsChanged, this, [this] {
        if (state_.doc().Mode == EditMode::ModeAuthor)
            showAuthorSlot();
        showWordCount();
    });
    connect(&clueBox_, &QLineEdit::textChanged, this, &EntryPanelView::clueTyped);
}

void EntryPanelView::showNewCrossword() {
    for (QLabel* l : clueLabels_)
        l->clear();
    clueBox_.clear();
    answerBox_.clear();
    showSelection();
    showWordCount();
}

void EntryPanelView::retranslate() {
    showWordCount();
}

void EntryPanelView::showWordCount() {
    // Where a mode has no count (a failed opening) the label keeps what it showed.
    if (const std::optional<QByteArray> text = modeTexts(state_).wordCountLabel)
        wordCount_.setText(cp1251::toUnicode(*text));
}

void EntryPanelView::showSelection() {
    switch (state_.doc().Mode) {
    case EditMode::ModeAuthor:
        showAuthorSlot();
        break;
    case EditMode::ModeSolve:
        showSolverClues();
        break;
    default:
        break;
    }
}

void EntryPanelView::showAuthorSlot() {
    const CrosswordDocument& doc = state_.doc();
    const int n = doc.CurrentSlot;
    if (n < 1) {
        // Every word has its answer: nothing left to type into.
        clueBox_.clear();
        answerBox_.clear();
        return;
    }
    const Direction d = currentDirection(doc);
    const QString clue = cp1251::toUnicode(clueOf(doc, n, d));
    labelOf(opposite(d))->clear();
    labelOf(d)->setText(clue);
    clueBox_.setText(clue);
    answerBox_.setText(cp1251::toUnicode(answerOf(doc, n, d)));
}

void EntryPanelView::showSolverClues() {
    const CrosswordDocument& doc = state_.doc();
    if (doc.Mode != EditMode::ModeSolve)
        return;
    for (const SlotRef chosen : {SlotRef{doc.CurrentSlot, Direction::Across},
                                 SlotRef{doc.CurrentDownSlot, Direction::Down}}) {
        if (chosen.number == 0)
            labelOf(chosen.direction)->clear();
        else
            labelOf(chosen.direction)
                ->setText(cp1251::toUnicode(clueOf(doc, chosen.number, chosen.direction)));
    }
}

void EntryPanelView::clearAnswer() {
    answerBox_.clear();
}

void EntryPanelView::clueTyped() {
    const CrosswordDocument& doc = state_.doc();
    if (doc.Mode != EditMode::ModeAuthor)
        return;
    labelOf(currentDirection(doc))->setText(clueBox_.text());
}
