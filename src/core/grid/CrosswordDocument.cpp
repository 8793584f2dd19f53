#include "grid/CrosswordDocument.h"

void CrosswordDocument::startNewGrid(int width, int height, const QByteArray& title,
                                     bool noAnswers) {
    GridWidth = width;
    GridHeight = height;
    CellMap = Table<int>::withBounds(width, height);
    Mode = EditMode::ModeDrawGrid;
    CrosswordPath.clear();
    CrosswordAuthor.clear();
    NoAnswers = noAnswers;
    CrosswordPassword.clear();
    CrosswordTitle = title;
    Scramble = BuildScrambleTables(title);
    Modified = false;
    Aids = {};
}
