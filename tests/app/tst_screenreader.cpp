// SPDX-License-Identifier: MIT

#include "ServerProcess.h"
#include "SpinEdit.h"
#include "Wizard.h"
#include "Xvfb.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

// The window as a screen reader meets it: on an X server of its own, with a session bus of its
// own on which the desktop's accessibility bus runs, as on a desktop with a screen reader on.
// Qt's accessibility layer is then active, and what the spin boxes say reaches it: each new
// value of a rule's width or a colour box is announced once, and the box's value, range and
// text are told right.
//
// This test runs its own Xvfb and session bus, and uses the xcb platform whatever the
// environment says.
namespace {

struct Announcement
{
    QObject *box;
    int value;
};
QList<Announcement> announced;

void record(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged)
        announced.append(
            {event->object(), static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt()});
}

} // namespace

class tst_ScreenReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void valueChangesAreAnnounced_data();
    void valueChangesAreAnnounced();
};

void tst_ScreenReader::initTestCase()
{
    // The bridge to the accessibility bus turns the layer on once it has reached the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(record);
}

void tst_ScreenReader::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void tst_ScreenReader::valueChangesAreAnnounced_data()
{
    // Keys as the user presses them in the box: "up", or text typed over what it shows.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("values"); // announced, in order
    QTest::addColumn<QString>("told");      // value, range and text at the end
    QTest::newRow("a rule's width")
        << Pages::Netscape << "linewidth1" << QStringList{"up", "up", "7", "70"}
        << QList<int>{55, 60, 7, 70} << "70 in 5..100 shown as 70";
    QTest::newRow("a colour box") << Pages::Netscape3 << "rvalue" << QStringList{"up", "300", "up"}
                                  << QList<int>{5, 3, 30, 255} << "255 in 0..255 shown as 255";
}

void tst_ScreenReader::valueChangesAreAnnounced()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, values);
    QFETCH(QString, told);
    Wizard wizard(page);
    wizard.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard.form));
    auto *box = qobject_cast<SpinEdit *>(wizard.named(name));
    QVERIFY(box);
    box->setFocus();
    announced.clear();
    for (const QString &key : std::as_const(keys)) {
        if (key == QLatin1String("up")) {
            QTest::keyClick(box, Qt::Key_Up);
        } else {
            box->findChild<QLineEdit *>()->selectAll();
            QTest::keyClicks(box, key);
        }
    }
    QList<int> heard;
    for (const Announcement &a : std::as_const(announced)) {
        QCOMPARE(a.box, box);
        heard << a.value;
    }
    QCOMPARE(heard, values);

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
    QVERIFY(reader && reader->valueInterface());
    QAccessibleValueInterface *value = reader->valueInterface();
    QCOMPARE(QStringLiteral("%1 in %2..%3 shown as %4")
                 .arg(value->currentValue().toString(), value->minimumValue().toString(),
                      value->maximumValue().toString(), reader->text(QAccessible::Value)),
             told);
}

int main(int argc, char **argv)
{
    Xvfb server;
    std::string error;
    if (!server.start(1024, 768, &error)) {
        std::fprintf(stderr, "FAIL: no X server: %s\n", error.c_str());
        return 1;
    }
    // The session bus and what it starts (the accessibility bus and its registry) keep their
    // files in a home of their own and talk to this X server only.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "FAIL: no folder for the session bus\n");
        return 1;
    }
    const QString socket = home.filePath(QStringLiteral("bus"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                               "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.insert(QLatin1String(folder), home.path());
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.display()));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    ServerProcess bus;
    QString failure;
    if (!bus.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
             QStringLiteral("--address=unix:path=") + socket},
            [&socket] { return QFile::exists(socket); }, &failure, environment)) {
        std::fprintf(stderr, "FAIL: no session bus: %s\n", qPrintable(failure));
        return 1;
    }
    const QByteArray address = QByteArrayLiteral("unix:path=") + QFile::encodeName(socket);
    // The accessibility bus starts when it is first asked for, as a desktop's session does.
    QProcess ask;
    ask.setProcessEnvironment(environment);
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--bus=") + QString::fromLocal8Bit(address),
               QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("--print-reply"),
               QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
    if (!ask.waitForFinished(10000) || ask.exitCode() != 0) {
        std::fprintf(stderr, "FAIL: no accessibility bus: %s\n",
                     ask.readAllStandardError().constData());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", server.display().c_str());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // As when a screen reader is on: the desktop's setting says so, or this.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    int code = 0;
    {
        QApplication app(argc, argv);
        tst_ScreenReader test;
        code = QTest::qExec(&test, argc, argv);
    }
    bus.stop();
    return code;
}

#include "tst_screenreader.moc"
