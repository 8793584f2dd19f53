#include "app/WindowLayout.h"
#include "support/GridPattern.h"
#include "support/ui/Commands.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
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
