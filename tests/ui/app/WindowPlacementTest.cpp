#include "app/WindowLayout.h"
#include "support/GridPattern.h"
#include "support/ui/Commands.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

// The first start fits the screen; the size, place and docks come back per user, in a file of
// their own, the settings file keeping its lines.
TEST(WindowPlacement, FirstStartFitsTheScreenAndLaterStartsComeBackAsLeft) {
    RunningProgram first;
    MainWindow& f = first.start();
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_LE(f.width(), screen.width());
    EXPECT_LE(f.height(), screen.height());
    EXPECT_TRUE(screen.contains(f.geometry().center()));
    EXPECT_FALSE(first.folder.exists(QLatin1String(WindowLayout::kFileName)));

    f.resize(640, 480);
    part::clueDock(f)->setFloating(true);
    ASSERT_TRUE(f.close());
    ASSERT_TRUE(first.folder.exists(QLatin1String(WindowLayout::kFileName)));
    const QByteArray settings = first.folder.read(QStringLiteral("Clueforge.ini"));
    EXPECT_FALSE(settings.contains("geometry") || settings.contains("zoom"))
        << settings.constData();

    // The next start in the same folder.
    RunningProgram again;
    again.folder.write(QLatin1String(WindowLayout::kFileName),
                       first.folder.read(QLatin1String(WindowLayout::kFileName)));
    MainWindow& g = again.start();
    EXPECT_EQ(g.size(), QSize(640, 480));
    EXPECT_TRUE(part::clueDock(g)->isFloating());
    EXPECT_TRUE(part::clueDock(g)->isHidden()) << "no crossword: the window decides what shows";
}

// The suggestions dock, made when asked for and gone when closed, comes back where it was left,
// also when it was closed before the window; it shows only when asked for again.
TEST(WindowPlacement, TheSuggestionsDockComesBackWhereItWasLeft) {
    const auto suggestions = [](RunningProgram& program) -> QDockWidget* {
        program.state.session.documentForSetup() = drawnGrid({"...", ".#.", "..."});
        program.form->updateControlsForMode();
        program.form->acceptDrawnGrid();
        actionNamed(*program.form, "suggestAction")->trigger();
        return program.form->findChild<QDockWidget*>(QStringLiteral("SuggestionsWindow"));
    };
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating);
        RunningProgram first;
        MainWindow& f = first.start();
        QPointer<QDockWidget> dock = suggestions(first);
        ASSERT_TRUE(dock);
        // Moved by the author, then closed before the window.
        if (floating)
            dock->setFloating(true);
        else
            f.addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(dock);
        ASSERT_TRUE(f.close());

        RunningProgram again;
        again.folder.write(QLatin1String(WindowLayout::kFileName),
                           first.folder.read(QLatin1String(WindowLayout::kFileName)));
        MainWindow& g = again.start();
        EXPECT_FALSE(g.findChild<QDockWidget*>(QStringLiteral("SuggestionsWindow")));
        dock = suggestions(again);
        ASSERT_TRUE(dock);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_EQ(dock->isFloating(), floating);
        if (!floating) {
            EXPECT_EQ(g.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        }
    }
}

// A damaged or foreign file may hold any size and place: Qt takes them as they are, and a
// window far larger than the screen costs its backing store in memory, one off every screen is
// lost to the user.
TEST(WindowPlacement, AStoredSizeOrPlaceNoScreenShowsIsFittedToTheScreen) {
    const auto storedGeometry = [](QRect rect) {
        QMainWindow window;
        window.setGeometry(rect);
        return window.saveGeometry();
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    const struct {
        const char* what;
        QRect stored;
    } cases[] = {
        {"taller than the screen", QRect(10, 10, 400, 20 * screen.height())},
        {"wider than the screen", QRect(10, 10, 20 * screen.width(), 300)},
        {"off every screen", QRect(screen.right() + 5000, screen.bottom() + 5000, 400, 300)},
    };
    for (const auto& c : cases) {
        RunningProgram program;
        WindowLayout layout;
        layout.geometry = storedGeometry(c.stored);
        ASSERT_EQ(layout.writeTo(program.folder.path()), FileStatus::Ok);
        MainWindow& f = program.start();
        EXPECT_LE(f.width(), screen.width()) << c.what;
        EXPECT_LE(f.height(), screen.height()) << c.what;
        EXPECT_TRUE(screen.contains(f.geometry().center())) << c.what;
    }
}
