// SPDX-License-Identifier: MIT

#include "Splash.h"
#include "Program.h"

#include "Fonts.h"
#include "LocomotiveDrawing.h"

#include <QBackingStore>
#include <QPixmap>
#include <QScreen>
#include <future>

namespace {

Label *centredLabel(const QString &caption, const QFont &font, int y, int height, QWidget *parent)
{
    auto *label = Form::place(new Label(caption, parent, false), 0, y, Tsplashform::side, height);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// Not Qt::SplashScreen: Qt runs the event loop while it shows a window of that type, and the
// splash must be painted and gone again without a single event being processed. A frameless
// window that the window manager leaves alone stays in its centred place, on top, unfocused
// and out of the task bar all the same.
Tsplashform::Tsplashform(QWidget *parent)
    : Form(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
{
    // The picture is drawn on another thread while the controls are made: the first caption
    // made in the program also waits for the connection to the desktop's accessibility bus.
    // What it is worth is in bench/README.md.
    std::future<QImage> picture = std::async(std::launch::async, &LocomotiveDrawing::image);

    setObjectName(QStringLiteral("splashform"));
    setFixedSize(side, side);
    // It is shown only for the time of one paint: it must neither take the focus from nor
    // swallow a click meant for whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    Bevel2 = place(new QFrame(this), 0, 0, side, side);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Image1 = place(new QLabel(this), 8, 8, 249, 129);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    using namespace Fonts;
    Label1 =
        centredLabel(Program::Name, timesNewRoman(33, Bold | Italic | Underline), 142, 40, this);
    Label1->setObjectName(QStringLiteral("Label1"));

    constexpr int lineLength = 185;
    Bevel1 = place(new QFrame(this), (side - lineLength) / 2, 186, lineLength, 2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Label2 = centredLabel(Program::versionLine(), timesNewRoman(16), 196, 22, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = centredLabel(tr("by the Dorvel team"), timesNewRoman(16), 222, 22, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    Image1->setPixmap(QPixmap::fromImage(picture.get()));
}

void Tsplashform::showEvent(QShowEvent *event)
{
    // Sent before the window reaches the screen, so it appears in its place at once.
    if (const QScreen *where = screen()) {
        const QRect area = where->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Form::showEvent(event);
}

void Tsplashform::paintNow()
{
    // Qt paints a window once the window system has exposed it, and learns of that through the
    // event loop. Drawing straight into the window's backing store and flushing that to the
    // window puts the splash on the screen now, without taking a single event.
    QBackingStore *store = backingStore();
    if (!store || !windowHandle()) {
        repaint();
        return;
    }
    const QRegion all(rect());
    if (store->size() != size())
        store->resize(size());
    store->beginPaint(all);
    render(store->paintDevice(), QPoint(), all);
    store->endPaint();
    store->flush(all, windowHandle());
}
