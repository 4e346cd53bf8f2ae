// SPDX-License-Identifier: MIT

#include "Chromium.h"

#include "DevToolsPipe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>

namespace {

// Runs a headless browser on throwaway profiles and turns what it makes of a page into text or
// JSON. Two paths lead through the code: run() starts the browser for one page with --dump-dom and
// returns its standard output, which dumpDom() hands on and inspect() searches for the result its
// checking page left there; layout() keeps the browser running and drives it through a
// DevToolsPipe. Both begin with prepare(), baseArguments() and browserEnvironment(). A failure
// comes back as an empty value with the reason in `error`, which must point to a string.
constexpr int BrowserTimeoutMs = 45000;

// What the browser made of a page: `inspectPage(d, finish)` reads what it computed for the
// document `d` and calls `finish` with it once the background image, if any, has loaded.
const char InspectFunction[] = R"js(
function inspectPage(d, finish) {
  var out = {};
  function names(e) {
    return Array.from(e.attributes).map(function (a) { return a.name; });
  }
  function texts(d, tag) {
    return Array.from(d.getElementsByTagName(tag)).map(function (e) { return e.textContent; });
  }
  try {
    var style = getComputedStyle(d.body);
    out.characterSet = d.characterSet;
    out.title = d.title;
    out.h1 = texts(d, 'h1');
    out.h2 = texts(d, 'h2');
    out.links = Array.from(d.links).map(function (a) {
      return {href: a.getAttribute('href'), text: a.textContent, attributes: names(a)};
    });
    out.bodyAttributes = names(d.body);
    out.background = style.backgroundColor;
    out.color = style.color;
    out.images = Array.from(d.images).map(function (i) {
      return {src: i.getAttribute('src'), url: i.currentSrc || i.src,
              width: i.naturalWidth, height: i.naturalHeight, attributes: names(i)};
    });
    out.backgroundImage = style.backgroundImage;
    out.margins = [style.marginLeft, style.marginTop];
    var font = d.getElementsByTagName('font')[0];
    out.fontFamily = font ? getComputedStyle(font).fontFamily : '';
    out.marquees = Array.from(d.getElementsByTagName('marquee')).map(function (m) {
      return {element: m.constructor.name, direction: m.direction, behavior: m.behavior,
              text: m.textContent};
    });
    var url = /^url\("(.*)"\)$/.exec(style.backgroundImage);
    if (url) {
      var image = new Image();
      image.onload = function () {
        out.backgroundSize = [image.naturalWidth, image.naturalHeight];
        finish(out);
      };
      image.onerror = function () { out.backgroundSize = [0, 0]; finish(out); };
      image.src = url[1];
      return;
    }
    out.backgroundSize = [0, 0];
  } catch (e) {
    out.error = String(e);
  }
  finish(out);
}
)js";

// The checking page: it loads a file in a frame, inspects it and writes the result,
// percent-encoded so that no markup can disturb it, into one element.
const char CheckerPage[] = R"js(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>checking</title></head><body>
<pre id="out">pending</pre>
<script>
INSPECT_FUNCTION
var frame = document.createElement('iframe');
frame.onload = function () {
  inspectPage(frame.contentDocument, function (out) {
    document.getElementById('out').textContent = encodeURIComponent(JSON.stringify(out));
  });
};
frame.src = PAGE_ADDRESS;
document.body.appendChild(frame);
</script></body></html>
)js";

// The same inspection of a page that a browser's tab shows, as the result of a promise.
const char InspectTab[] = R"js((function () {
INSPECT_FUNCTION
  return new Promise(function (resolve) {
    inspectPage(document, function (out) { resolve(JSON.stringify(out)); });
  });
})())js";

// The arguments every run starts with, on a fresh profile in `profile`.
QStringList baseArguments(const QString &profile)
{
    // QProcess hands each entry over as one argument without a shell, so a profile path with
    // spaces needs no quoting.
    QStringList arguments = {QStringLiteral("--headless"),
                             QStringLiteral("--disable-gpu"),
                             QStringLiteral("--no-first-run"),
                             QStringLiteral("--disable-background-networking"),
                             QStringLiteral("--disable-component-update"),
                             QStringLiteral("--disable-sync"),
                             QStringLiteral("--user-data-dir=") + profile};
    // The browser refuses to start its sandbox as root.
    if (geteuid() == 0)
        arguments << QStringLiteral("--no-sandbox");
    return arguments;
}

// Its own home too: besides the profile, the browser keeps crash report settings under the
// home's configuration folder and GLib keeps a settings cache under its cache folder. Nothing
// of a test run may stay in the user's home, nor a session bus started for it.
QProcessEnvironment browserEnvironment(const QTemporaryDir &profile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), profile.path());
    // The XDG variables are set besides HOME because a value inherited from the system environment
    // would win over the folders derived from HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       profile.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                       profile.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       profile.filePath(QStringLiteral(".local/share")));
    // An address that is no socket makes a connection to the session bus fail; with the variable
    // merely removed, a client could still look for a bus or start one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/dev/null"));
    return environment;
}

// The browser and a fresh profile for it, or false with `error` set.
bool prepare(QString *browser, QTemporaryDir &profile, QString *error)
{
    *browser = Chromium::executable();
    if (browser->isEmpty()) {
        *error = QStringLiteral("chromium is not on PATH");
        return false;
    }
    // The caller's QTemporaryDir was created before this call and reports a failure only through
    // isValid(). Going on with an invalid one would give an empty profile path.
    if (!profile.isValid()) {
        *error = QStringLiteral("no temporary directory for the browser's profile");
        return false;
    }
    return true;
}

// Measures the page as laid out: the layout viewport's width, the width of what it holds, the
// visual scale, the smallest text as it reaches the screen (its size times the scale) and the
// element that reaches furthest to the right, with every picture's natural and shown width.
const char LayoutMeasure[] = R"js((function () {
  var d = document, root = d.documentElement;
  var scale = window.visualViewport ? visualViewport.scale : 1;
  var smallest = 0;
  var walker = d.createTreeWalker(d.body, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.textContent.trim())
      continue;
    var size = parseFloat(getComputedStyle(n.parentElement).fontSize);
    if (!smallest || size < smallest)
      smallest = size;
  }
  var widest = {element: '', right: 0, width: 0};
  Array.from(d.querySelectorAll('*')).forEach(function (e) {
    var r = e.getBoundingClientRect();
    if (r.right + scrollX > widest.right)
      widest = {element: e.tagName, right: r.right + scrollX, width: r.width};
  });
  return JSON.stringify({
    layoutWidth: root.clientWidth, contentWidth: root.scrollWidth, scale: scale,
    textSize: smallest * scale, widest: widest,
    images: Array.from(d.images).map(function (i) {
      return {natural: i.naturalWidth, shown: i.getBoundingClientRect().width};
    })
  });
})())js";

// Runs axe-core, whose source comes before this, on the page's rules of TAGS and gives what it
// found, as the result of a promise.
const char AccessibilityRun[] = R"js(;
axe.run(document, {runOnly: {type: 'tag', values: TAGS}, resultTypes: ['violations']})
  .then(function (results) {
    return JSON.stringify({violations: results.violations.map(function (v) {
      return {id: v.id, impact: v.impact,
              nodes: v.nodes.map(function (n) { return n.html; })};
    })});
  }, function (e) { return JSON.stringify({error: String(e)}); });
)js";

// Follows the element that holds the text FOLLOWED_TEXT until the page's animations have ended, as
// the result of a promise.
const char MovementFollow[] = R"js((function () {
  var text = FOLLOWED_TEXT, element = null;
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (var n = walker.nextNode(); n && !element; n = walker.nextNode())
    if (n.textContent.indexOf(text) >= 0)
      element = n.parentElement;
  if (!element)
    return JSON.stringify({error: 'no element holds ' + text});
  function sample() {
    // Within a pixel, as a box that moves stands between pixels.
    var r = element.getBoundingClientRect(), root = document.documentElement;
    var seen = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return {time: performance.now(), left: r.left, right: r.right,
            within: r.left > -1 && r.top > -1 && r.right < root.clientWidth + 1 &&
                    r.bottom < root.clientHeight + 1,
            seen: !!seen && element.contains(seen)};
  }
  var animations = document.getAnimations();
  var out = {animations: animations.map(function (a) {
    return {endTime: a.effect.getComputedTiming().endTime};
  }), samples: [sample()]};
  return new Promise(function (resolve) {
    var timer = setInterval(function () { out.samples.push(sample()); }, 250);
    function done() {
      clearInterval(timer);
      requestAnimationFrame(function () {
        out.samples.push(sample());
        out.running = document.getAnimations().filter(function (a) {
          return a.playState === 'running';
        }).length;
        resolve(JSON.stringify(out));
      });
    }
    setTimeout(done, 10000);
    Promise.all(animations.map(function (a) { return a.finished; })).then(done);
  });
})())js";

// Blocks until the browser has exited, for up to 45 s while it starts and another 45 s while it
// runs. The callers take an empty text as failure, so success must be a text that is not empty.
QString run(const QString &address, const QStringList &extra, QString *error)
{
    QString browser;
    // Declared before the process and so destroyed after it: the folder must outlast the browser
    // that writes to it, on the early returns too.
    QTemporaryDir profile;
    if (!prepare(&browser, profile, error))
        return {};
    const QStringList arguments =
        baseArguments(profile.path()) + extra + QStringList{QStringLiteral("--dump-dom"), address};
    const QProcessEnvironment environment = browserEnvironment(profile);

    QProcess process;
    process.setProgram(browser);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    // The log goes to standard error; merged into standard output it would be mixed with the
    // dumped document.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    if (!process.waitForStarted(BrowserTimeoutMs)) {
        *error = QStringLiteral("chromium did not start: %1").arg(process.errorString());
        return {};
    }
    // While it waits, QProcess keeps moving the output into its own buffers, so a long document
    // cannot fill the pipe and stall the browser.
    if (!process.waitForFinished(BrowserTimeoutMs)) {
        process.kill();
        // kill() only sends the signal. This wait collects the ended process before the QProcess
        // and the profile folder are destroyed.
        process.waitForFinished(5000);
        *error = QStringLiteral("chromium did not finish within %1 s").arg(BrowserTimeoutMs / 1000);
        return {};
    }
    const QByteArray output = process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so the status is tested too. An
    // empty output counts as failure even with exit code 0. The message carries the last 2000
    // bytes of the browser's log.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        output.isEmpty()) {
        *error = QStringLiteral("chromium failed (exit %1): %2")
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000)));
        return {};
    }
    return QString::fromUtf8(output);
}

// Opens a fresh tab of a fresh browser on its debugging pipe; gives the tab's session, empty
// on failure.
QString openTab(DevToolsPipe &pipe, QTemporaryDir &profile, QString *error)
{
    QString browser;
    if (!prepare(&browser, profile, error))
        return {};
    if (!pipe.start(browser,
                    baseArguments(profile.path()) +
                        QStringList{QStringLiteral("--remote-debugging-pipe"),
                                    QStringLiteral("about:blank")},
                    browserEnvironment(profile), error))
        return {};
    QJsonObject target;
    QJsonObject attached;
    if (!pipe.call(QStringLiteral("Target.createTarget"),
                   {{QStringLiteral("url"), QStringLiteral("about:blank")}}, {}, &target, error) ||
        !pipe.call(QStringLiteral("Target.attachToTarget"),
                   {{QStringLiteral("targetId"), target.value(QStringLiteral("targetId"))},
                    {QStringLiteral("flatten"), true}},
                   {}, &attached, error))
        return {};
    return attached.value(QStringLiteral("sessionId")).toString();
}

// Loads `address` in the tab and gives the object that `expression` comes to as JSON text (a
// promise's, if it is one); empty on failure.
QJsonObject evaluateOnLoad(DevToolsPipe &pipe, const QString &session, const QUrl &address,
                           const QByteArray &expression, QString *error)
{
    QJsonObject evaluated;
    if (!pipe.call(QStringLiteral("Page.enable"), {}, session, nullptr, error) ||
        !pipe.call(QStringLiteral("Page.navigate"),
                   {{QStringLiteral("url"), address.toString(QUrl::FullyEncoded)}}, session,
                   nullptr, error) ||
        !pipe.waitForEvent(QStringLiteral("Page.loadEventFired"), session, error) ||
        !pipe.call(QStringLiteral("Runtime.evaluate"),
                   {{QStringLiteral("expression"), QString::fromUtf8(expression)},
                    {QStringLiteral("returnByValue"), true},
                    {QStringLiteral("awaitPromise"), true}},
                   session, &evaluated, error))
        return {};
    pipe.close();
    const QString json = evaluated.value(QStringLiteral("result"))
                             .toObject()
                             .value(QStringLiteral("value"))
                             .toString();
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject()) {
        *error = QStringLiteral("the page gave no result: %1")
                     .arg(QString::fromUtf8(QJsonDocument(evaluated).toJson().left(2000)));
        return {};
    }
    return document.object();
}

QJsonObject inspectInTab(const QUrl &address, QString *error)
{
    DevToolsPipe pipe;
    QTemporaryDir profile;
    const QString session = openTab(pipe, profile, error);
    if (session.isEmpty())
        return {};
    return evaluateOnLoad(pipe, session, address,
                          QByteArray(InspectTab).replace("INSPECT_FUNCTION", InspectFunction),
                          error);
}

// The screen is set over the browser's remote debugging pipe: no command-line switch makes
// a phone of it, with its viewport rules.
bool setScreen(DevToolsPipe &pipe, const QString &session, const Chromium::Screen &screen,
               QString *error)
{
    return pipe.call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                     {{QStringLiteral("width"), screen.width},
                      {QStringLiteral("height"), screen.height},
                      {QStringLiteral("deviceScaleFactor"), screen.deviceScale},
                      {QStringLiteral("mobile"), screen.mobile}},
                     session, nullptr, error);
}

} // namespace

namespace Chromium {

QString executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

// Needs an absolute path: QUrl::fromLocalFile("page.htm") gives "file:page.htm", which names no
// folder.
QString dumpDom(const QString &path, QString *error)
{
    return dumpDom(QUrl::fromLocalFile(path), error);
}

QString dumpDom(const QUrl &address, QString *error)
{
    return run(address.toString(QUrl::FullyEncoded), {}, error);
}

QJsonObject inspect(const QString &path, QString *error)
{
    return inspect(QUrl::fromLocalFile(path), error);
}

QJsonObject inspect(const QUrl &address, QString *error)
{
    // A page of a Web server is of another origin than a checking page could be, so the
    // browser's own tab shows it and is asked over the debugging pipe.
    if (!address.isLocalFile())
        return inspectInTab(address, error);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary directory for the checking page");
        return {};
    }
    const QString checker = dir.filePath(QStringLiteral("check.html"));
    QByteArray page(CheckerPage);
    page.replace("INSPECT_FUNCTION", InspectFunction);
    const QByteArray literal =
        QJsonDocument::fromVariant(QVariantList{address.toString(QUrl::FullyEncoded)})
            .toJson(QJsonDocument::Compact);
    // ["file:///..."] without its brackets is a JavaScript string literal.
    page.replace("PAGE_ADDRESS", literal.mid(1, literal.size() - 2));
    QFile file(checker);
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size()) {
        *error = QStringLiteral("cannot write the checking page");
        return {};
    }
    file.close();

    // The checking page reads the frame's document, which the browser allows between local
    // files only when told; the time budget lets the background image load before the dump.
    const QString dom = run(QUrl::fromLocalFile(checker).toString(QUrl::FullyEncoded),
                            {QStringLiteral("--allow-file-access-from-files"),
                             QStringLiteral("--virtual-time-budget=10000")},
                            error);
    if (dom.isEmpty())
        return {};
    static const QRegularExpression result(QStringLiteral("<pre id=\"out\">([^<]*)</pre>"));
    const QRegularExpressionMatch match = result.match(dom);
    if (!match.hasMatch() || match.captured(1) == QLatin1String("pending")) {
        *error = QStringLiteral("the checking page wrote no result: %1").arg(dom.left(2000));
        return {};
    }
    const QByteArray json = QByteArray::fromPercentEncoding(match.captured(1).toLatin1());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("the checking page's result is not JSON: %1")
                     .arg(QString::fromUtf8(json.left(2000)));
        return {};
    }
    return document.object();
}

QJsonObject checkAccessibility(const QString &path, const QByteArray &checker,
                               const QStringList &tags, const Screen &screen, QString *error)
{
    DevToolsPipe pipe;
    QTemporaryDir profile;
    const QString session = openTab(pipe, profile, error);
    if (session.isEmpty() || !setScreen(pipe, session, screen, error))
        return {};
    const QByteArray list =
        QJsonDocument(QJsonArray::fromStringList(tags)).toJson(QJsonDocument::Compact);
    const QJsonObject found =
        evaluateOnLoad(pipe, session, QUrl::fromLocalFile(path),
                       checker + QByteArray(AccessibilityRun).replace("TAGS", list), error);
    if (found.contains(QStringLiteral("error"))) {
        *error = QStringLiteral("the checker failed: ") +
                 found.value(QStringLiteral("error")).toString();
        return {};
    }
    return found;
}

QJsonObject layout(const QString &path, const Screen &screen, QString *error)
{
    DevToolsPipe pipe;
    QTemporaryDir profile;
    const QString session = openTab(pipe, profile, error);
    if (session.isEmpty() || !setScreen(pipe, session, screen, error))
        return {};
    return evaluateOnLoad(pipe, session, QUrl::fromLocalFile(path), LayoutMeasure, error);
}

QJsonObject followMovement(const QString &path, const QString &text, const Screen &screen,
                           bool lessMotion, QString *error)
{
    DevToolsPipe pipe;
    QTemporaryDir profile;
    const QString session = openTab(pipe, profile, error);
    if (session.isEmpty() || !setScreen(pipe, session, screen, error))
        return {};
    // The wish a visitor states in the system's settings, which the page asks the browser for.
    const QJsonObject wish{{QStringLiteral("name"), QStringLiteral("prefers-reduced-motion")},
                           {QStringLiteral("value"), lessMotion ? QStringLiteral("reduce")
                                                                : QStringLiteral("no-preference")}};
    if (!pipe.call(QStringLiteral("Emulation.setEmulatedMedia"),
                   {{QStringLiteral("features"), QJsonArray{wish}}}, session, nullptr, error))
        return {};
    const QByteArray literal =
        QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    QJsonObject found =
        evaluateOnLoad(pipe, session, QUrl::fromLocalFile(path),
                       QByteArray(MovementFollow).replace("FOLLOWED_TEXT", literal), error);
    if (found.contains(QStringLiteral("error"))) {
        *error = found.value(QStringLiteral("error")).toString();
        return {};
    }
    return found;
}

} // namespace Chromium
