// The window's own layout file as the user's machine holds it: what it reads must be usable and
// come back unchanged through the file, and Qt's blobs in it must not harm the window they are
// restored onto.
#include "FuzzSupport.h"

#include "app/WindowLayout.h"
#include "app/WindowPlacement.h"
#include "grid/GridView.h"

#include <QGuiApplication>
#include <QScreen>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    WindowLayout layout;
    layout.read(in);
    if (layout.zoomPercent < WindowLayout::kMinZoom || layout.zoomPercent > WindowLayout::kMaxZoom)
        fuzzFailure("a zoom out of range accepted");

    FuzzInput back = writtenBy([&layout](QIODevice& device) { return layout.write(device); });
    WindowLayout again;
    again.read(back);
    if (again.geometry != layout.geometry || again.dockState != layout.dockState ||
        again.zoomPercent != layout.zoomPercent)
        fuzzFailure("the layout changed on the way through the file");

    // The real window, its docks and its grid take the file at start-up.
    static FuzzWindow w;
    w.put(WindowLayout::kFileName,
          QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    windowplacement::restore(*w.form, w.folder.path());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (w.form->width() > 4 * screen.width() || w.form->height() > 4 * screen.height())
        fuzzFailure("the window grew far beyond the screen");
    w.form->findChild<GridView*>()->drawGrid();
    return 0;
}
