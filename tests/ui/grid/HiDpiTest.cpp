// The grid on a screen of twice the density. ctest runs these under QT_SCALE_FACTOR=2 as
// ui.grid.HiDpi; the plain run skips them.
#include "GridWindow.h"

#include "grid/SlotAccess.h"
#include "grid/SlotColors.h"
#include "support/ui/Commands.h"
#include "text/CodePage.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

class HiDpiWindow : public GridWindow {
protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() < 2)
            GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2 (ctest: ui.grid.HiDpi)";
        GridWindow::SetUp();
    }
    GridView& view() { return *part::gridView(*form); }
    QColor device(int x, int y) { return QColor(pic().image().pixel(x, y)); }
    QString statusCell() {
        auto* label = form->statusBar()->findChild<QLabel*>(QStringLiteral("statusCell"));
        return label ? label->text() : QString();
    }
};

// The 2 × 2 blocks of image pixels inside r (in pixels of the picture) whose pixels differ:
// none where a picture of half the density was scaled up.
int finePixels(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = 2 * r.top(); y <= 2 * r.bottom(); y += 2)
        for (int x = 2 * r.left(); x <= 2 * r.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            n += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                 image.pixel(x + 1, y + 1) != p;
        }
    return n;
}

} // namespace

TEST_F(HiDpiWindow, TheGridIsDrawnAtTheScreensDensityWithCrispLines) {
    startAuthoring({"....", "#..#", "...."});
    for (const int zoom : {100, 200, 50}) {
        SCOPED_TRACE(zoom);
        view().setZoom(zoom);
        const int c = view().fieldGeometry().cellSize();
        ASSERT_EQ(pic().pixelRatio(), 2);
        EXPECT_EQ(pic().size(), view().fieldGeometry().slotsSize());
        EXPECT_EQ(pic().image().size(), pic().size() * 2);
        // The line between the bottom row's first two cells: two image pixels of the line's
        // colour between the insides, nothing in between (a line scaled up is blurred).
        const int x = 2 * (5 + c);
        const int y = 2 * (5 + 2 * c + c / 2);
        const QColor inside = device(x - 1, y);
        EXPECT_TRUE(inside == slotcolor::kWhite || inside == slotcolor::kYellow);
        EXPECT_EQ(device(x, y), slotcolor::kBorder);
        EXPECT_EQ(device(x + 1, y), slotcolor::kBorder);
        EXPECT_EQ(device(x + 2, y), inside);
    }
}

TEST_F(HiDpiWindow, TheDrawingGridAndItsCellsAreAtTheScreensDensity) {
    startDrawing({"...", "..."});
    view().setZoom(200);
    const int c = 2 * C;
    const QPoint centre(5 + c + c / 2, 5 + c / 2);
    click(centre.x(), centre.y());
    EXPECT_NE(doc().CellMap.at(1, 0), 0);
    EXPECT_EQ(pic().image().size(), pic().size() * 2);
    EXPECT_EQ(pic().pixel(centre.x(), centre.y()), slotcolor::kDrawnBlack);
    // The black cell's left line, two image pixels wide, then its green inside.
    const int x = 2 * (5 + c);
    EXPECT_EQ(device(x - 1, 2 * centre.y()), slotcolor::kWhite);
    EXPECT_EQ(device(x, 2 * centre.y()), slotcolor::kBorder);
    EXPECT_EQ(device(x + 1, 2 * centre.y()), slotcolor::kBorder);
    EXPECT_EQ(device(x + 2, 2 * centre.y()), slotcolor::kDrawnBlack);
}

TEST_F(HiDpiWindow, LettersAreDrawnAtTheScreensDensityBesideTheirNumber) {
    startAuthoring({"....", "#..#", "...."});
    const QChar em(u'М');
    for (const int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        view().setZoom(zoom);
        doc().CellMap.set(0, 2, layer::kLetter, cp1251::fromUnicode(em.unicode()));
        view().redrawGrid();
        const CellPainter painter = view().cellPainter(view().fieldGeometry());
        const QRect room = painter.letterRoom(0, 2);
        // Sharp: the letter's edges fall between the pixels of the coordinates.
        EXPECT_GT(finePixels(pic().image(), room), 4);
        // Nothing of it in the number's band, beside the number or under it.
        const QRect numberBox = painter.numberBox(0, 2, doc().CellMap.at(0, 2, layer::kNumber));
        const QRect inside = view().fieldGeometry().inside(0, 2);
        const QColor back = device(2 * inside.right(), 2 * inside.top());
        for (int y = 2 * inside.top(); y < 2 * room.top(); ++y)
            for (int x = 2 * inside.left(); x <= 2 * inside.right() + 1; ++x) {
                const bool inNumber = x >= 2 * numberBox.left() && x <= 2 * numberBox.right() + 1 &&
                                      y >= 2 * numberBox.top() && y <= 2 * numberBox.bottom() + 1;
                if (!inNumber) {
                    ASSERT_EQ(device(x, y), back) << x << "," << y;
                }
            }
    }
}

TEST_F(HiDpiWindow, ClicksTheCursorTheStatusBarAndFitToWindowKeepTheirCells) {
    startAuthoring({"....", "#..#", "...."});
    view().setZoom(200);
    const int c = 2 * C;
    click(5 + 2 * c + c / 2, 5 + 2 * c + c / 2);
    EXPECT_EQ(view().cursorCell(), QPoint(2, 2));
    view().focusGrid();
    EXPECT_EQ(pic().frame(), QRect(5 + 2 * c, 5 + 2 * c, c + 1, c + 1));
    mouse(QEvent::MouseMove, 5 + 3 * c + 3, 5 + c / 2);
    EXPECT_EQ(statusCell(), QStringLiteral("Cell: 4,1"));

    form->resize(900, 700);
    actionNamed(*form, "fitToWindowAction")->trigger();
    EXPECT_GT(view().zoom(), 200);
    EXPECT_LE(pic().width(), view().width());
    EXPECT_LE(pic().height(), view().height());
    EXPECT_EQ(pic().image().size(), pic().size() * 2);
    const int fitted = view().fieldGeometry().cellSize();
    click(5 + fitted + fitted / 2, 5 + fitted / 2);
    EXPECT_EQ(view().cursorCell(), QPoint(1, 0));
}

// A window moved from a screen of another density: its picture is drawn again for this one.
TEST_F(HiDpiWindow, APictureOfAnotherDensityThanItsScreenIsDrawnAgain) {
    startAuthoring({"....", "#..#", "...."});
    pic().setPixelRatio(1); // as drawn for the screen the window came from, now empty
    pic().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(pic().pixelRatio(), 2);
    EXPECT_EQ(pic().image().size(), pic().size() * 2);
    const int y = 2 * (5 + 2 * C + C / 2);
    EXPECT_EQ(device(2 * (5 + C), y), slotcolor::kBorder);
    EXPECT_EQ(device(2 * (5 + C) + 1, y), slotcolor::kBorder);
}
