/*
 * Drives a QML window by synthetic pointer and key events and finds its items by walking the
 * visible item tree. A name goes through `items()`, which narrows the tree step by step, and the
 * pointer verbs get their point from `aimAt()`, which polls until the item is enabled, uncovered
 * and at rest. `show()` or `open()` has to come first, since the rest works on the window that
 * `adopt()` keeps. Keys go to whatever has the focus, after the composing keyboard, where there is
 * one, has sent what it still owed. A failed wait marks the test as failed and returns from its
 * own method alone, so `aimAt()` checks for an earlier failure before it waits again.
 */
#include "support/view/Stage.h"

#include "support/FakeDevice.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <QQmlComponent>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

bool matches(const QQuickItem &item, const QString &step)
{
    if (!step.startsWith('='))
        return item.objectName() == step;
    // A rich text's own text is its markup; what shows is its document's, where each kind of line break
    // begins a paragraph.
    if (const auto *document = item.property("textDocument").value<QQuickTextDocument *>()) {
        // The pair is replaced before the lone "\r": "a\r\nb" becomes "a\nb", where the other
        // order would give "a\n\nb" and match nothing.
        QString text = step.sliced(1);
        return document->textDocument()->toPlainText() == text.replace("\r\n", "\n").replace('\r', '\n');
    }
    // Limited to the text items themselves, so a control with a `text` property of its own does
    // not match beside the label inside it.
    return (item.inherits("QQuickText") || item.inherits("QQuickTextInput"))
           && item.property("text") == step.sliced(1);
}

// In painting order, so the last one found is on top.
void collect(const QQuickItem &parent, const std::function<bool(const QQuickItem &)> &wanted,
             QList<QQuickItem *> &found)
{
    QList<QQuickItem *> children = parent.childItems();
    // Stable, because siblings of equal z paint in their order in the list.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : children) {
        // Skips the whole subtree, as children of a hidden item do not show either.
        if (!child->isVisible())
            continue;
        if (wanted(*child))
            found << child;
        // Goes on below a match too, so a match nested in another is found as well, after the one
        // that holds it.
        collect(*child, wanted, found);
    }
}

// What a press at that point of the scene meets first: the topmost item there that takes the mouse, as the
// window delivers it. A busy spinner or a scrim over a control takes its presses, which then never reach it.
const QQuickItem *pressTakerAt(const QQuickItem &item, QPointF scenePoint)
{
    // A disabled item lets the press through to what lies beneath, and its children with it.
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (item.clip() && !isInside)
        return nullptr;
    QList<QQuickItem *> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    // Topmost child first, and children before the item itself, the reverse of the painting order
    // in `collect()`.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem *taker = pressTakerAt(**child, scenePoint))
            return taker;
    }
    // An item that accepts no left button, such as a plain text, is passed over, so the answer may
    // be the mouse area behind it.
    return isInside && (item.acceptedMouseButtons() & Qt::LeftButton) ? &item : nullptr;
}

// The part of an item that its ancestors and the window do not cut off.
QRectF exposedArea(const QQuickItem &item)
{
    // A row 80 high at y 600 in a window 640 high is left with 40, and its centre is then y 620,
    // inside the window, not 640, on its edge. The area is empty when nothing of the item shows.
    QRectF area = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem *parent = item.parentItem(); parent; parent = parent->parentItem()) {
        // The item without a parent is the window's content item, whose bounds cut off like a
        // clip.
        if (parent->clip() || !parent->parentItem())
            area &= parent->mapRectToScene(parent->boundingRect());
    }
    return area;
}

// Whether the item's type, or one that it is built on, is the QML or C++ type of that name.
bool isA(const QObject &object, QByteArrayView type)
{
    // The engine names a QML type's class with a suffix, as in "ModalScope_QMLTYPE_12". Asking for
    // "_QML" right after the name keeps a longer name that merely begins alike from matching.
    for (const QMetaObject *meta = object.metaObject(); meta; meta = meta->superClass()) {
        const QByteArrayView name(meta->className());
        if (name == type || (name.startsWith(type) && name.sliced(type.size()).startsWith("_QML")))
            return true;
    }
    return false;
}

// An input, or something to press: what the keyboard has to reach.
bool takesKeyboard(const QQuickItem &item)
{
    if (!item.isEnabled())
        return false;
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return !item.property("readOnly").toBool();
    return item.activeFocusOnTab() || item.inherits("QQuickAbstractButton") || isA(item, "PressDetector")
           || (item.inherits("QQuickMouseArea") && !isA(item, "InputBlocker"));
}

QString describe(const QQuickItem *item)
{
    if (!item)
        return "nothing";
    const QString name = item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
    const QString text = item->property("text").toString();
    return text.isEmpty() ? name : name + " \"" + text + "\"";
}

std::unique_ptr<QObject> create(QQmlComponent &component, const QVariantMap &properties = {})
{
    // The properties are set before the creation completes, so bindings see them from the start.
    // The caller owns the object.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    return object;
}

} // namespace

Stage::Stage()
{
    // Stays empty where the display has an input method of its own, which is why `type()` and
    // `press()` test it before use.
    if (!test::hasOwnInputMethod())
        m_keyboard.emplace();
    QObject::connect(&m_engine, &ViewEngine::warned,
                     [](const QQmlError &warning) { QFAIL(qPrintable(warning.toString())); });
    // A component that could not be made reports it past the engine's warnings.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression("^QQmlComponent: "));
}

// Members go in reverse order of declaration: the root item, its window, then the engine that both
// were made with, and the keyboard last.
Stage::~Stage() = default;

QQuickItem *Stage::show(const QByteArray &qml, const QVariantMap &properties)
{
    // The old root goes while its window still lives; `adopt()` replaces that window later.
    m_root.reset();
    auto window = std::make_unique<QQuickWindow>();
    window->resize(360, 640);

    QVariantMap initial = properties;
    // Given as an initial property, so the item is already in the window's scene when its bindings
    // first run.
    initial["parent"] = QVariant::fromValue(window->contentItem());
    QQmlComponent component(&m_engine);
    // The imports share the first line with the snippet, so line numbers in QML errors are those
    // of the snippet.
    component.setData("import QtQuick; import Kamro; " + qml, QUrl("qrc:/test.qml"));
    m_root = create(component, initial);

    adopt(std::move(window));
    return qobject_cast<QQuickItem *>(m_root.get());
}

void Stage::open(const QUrl &url)
{
    QQmlComponent component(&m_engine, url);
    adopt(std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(create(component).release())));
}

void Stage::adopt(std::unique_ptr<QQuickWindow> window)
{
    // Destroys the window shown before, and pointers to its items with it.
    m_window = std::move(window);
    m_window->show();
    m_window->requestActivate();
    // Key events need an active window: without one there is no focus object to take them.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), 30000));
}

void Stage::resize(int width, int height)
{
    m_window->resize(width, height);
    // The window system may answer a resize later, so the content's own size is what counts.
    QVERIFY(waitUntil([&] { return m_window->contentItem()->size() == QSizeF(width, height); }));
    settle();
}

QList<QQuickItem *> Stage::items(const QString &name) const
{
    // A text may hold slashes of its own, so it can only be the last step.
    const qsizetype text = name.startsWith('=') ? 0 : name.indexOf("/=");
    // "row/=Chess club" has "/=" at 3, which gives the steps "row" and "=Chess club". Without a
    // text the index is -1, and `left(-1)` is the whole name.
    QStringList steps = name.left(text).split('/', Qt::SkipEmptyParts);
    if (text >= 0)
        steps << name.sliced(name.indexOf('=', text));

    QList<QQuickItem *> found{m_window->contentItem()};
    for (const QString &step : steps) {
        // Each step searches at any depth below the matches of the last one. An item under two
        // nested matches is listed once for each.
        for (const QQuickItem *parent : std::exchange(found, {}))
            collect(
                *parent, [&](const QQuickItem &item) { return matches(item, step); }, found);
    }
    // Checked for the last step alone, so a holder without a size of its own can still be named on
    // the way.
    found.removeIf([](const QQuickItem *item) { return exposedArea(*item).isEmpty(); });
    return found;
}

QQuickItem *Stage::item(const QString &name) const
{
    const QList<QQuickItem *> found = items(name);
    return found.isEmpty() ? nullptr : found.last();
}

QVariant Stage::value(const QString &name, const char *property) const
{
    const QQuickItem *found = item(name);
    return found ? found->property(property) : QVariant();
}

const QTextDocument *Stage::documentIn(const QQuickItem &item)
{
    if (const auto *document = item.property("textDocument").value<QQuickTextDocument *>())
        return document->textDocument();
    for (const QQuickItem *part : item.childItems()) {
        if (const QTextDocument *document = documentIn(*part))
            return document;
    }
    return nullptr;
}

bool Stage::waitUntil(const std::function<bool()> &condition)
{
    return test::eventually(condition);
}

bool Stage::sees(const QString &name)
{
    return waitUntil([&] { return item(name) != nullptr; });
}

bool Stage::seesNo(const QString &name)
{
    // Holds at once if the item has not shown yet, so it does not prove that something came and
    // went.
    return waitUntil([&] { return item(name) == nullptr; });
}

bool Stage::isAnimating() const
{
    const auto areas = [this] {
        QList<QQuickItem *> all;
        // Turned items are left out, so a spinner does not count as movement. Positions are
        // relative to the parent, and an item that comes or goes changes the list as well.
        collect(
            *m_window->contentItem(), [](const QQuickItem &item) { return item.rotation() == 0; }, all);
        QList<QPointF> places;
        for (const QQuickItem *item : all)
            places << item->position();
        return places;
    };
    // Grabbing lays the window out, as its next frame would.
    m_window->grabWindow();
    const QList<QPointF> before = areas();
    QTest::qWait(40);
    m_window->grabWindow();
    return areas() != before;
}

void Stage::settle()
{
    QVERIFY(test::waitUntil([this] { return !isAnimating(); }));
}

std::optional<QPoint> Stage::aimAt(const QString &name, Reach reach)
{
    // After a failure no further verb waits or presses.
    if (QTest::currentTestFailed())
        return {};

    // Enabled, and the first thing that a press on it meets: it, or what it lies in or holds.
    const auto isReady = [&] {
        const QQuickItem *target = item(name);
        if (!target || !target->isEnabled())
            return false;
        if (reach == Reach::Covered)
            return true;
        const QQuickItem *taker = pressTakerAt(*m_window->contentItem(), exposedArea(*target).center());
        // The label in a button passes, as the button around it takes the press, and so does an
        // item whose inner mouse area takes it. A scrim is neither, so the wait goes on.
        return !taker || taker == target || target->isAncestorOf(taker) || taker->isAncestorOf(target);
    };
    // `isAnimating()` runs the event loop for 40 ms or more, in which the item may go or be
    // covered, hence the second check. The first one spares that wait.
    if (waitUntil([&] { return isReady() && !isAnimating() && isReady(); }))
        return exposedArea(*item(name)).center().toPoint();

    screenshot(QString("failed-") + QTest::currentTestFunction());
    QTest::qFail(qPrintable("There is no usable " + name), __FILE__, __LINE__);
    return {};
}

void Stage::tap(const QString &name)
{
    if (const auto point = aimAt(name))
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, *point);
}

void Stage::tapOver(const QString &name)
{
    if (const auto point = aimAt(name, Reach::Covered))
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, *point);
}

void Stage::rightClick(const QString &name)
{
    if (const auto point = aimAt(name))
        QTest::mouseClick(m_window.get(), Qt::RightButton, {}, *point);
}

void Stage::longPress(const QString &name)
{
    if (const auto point = aimAt(name)) {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, *point);
        // Moves the fake clock on while the button is still down, so the hold takes no real
        // second.
        fake<FakeClock>().advance(1s);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, *point);
    }
}

void Stage::drag(const QString &name, QPoint distance)
{
    constexpr int steps = 10;
    if (const auto point = aimAt(name)) {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, *point);
        // A distance of -200 goes by as -20, -40 and so on to -200, so the view sees a growing
        // movement, not one leap.
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(m_window.get(), *point + distance * step / steps, 10);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, *point + distance);
    }
}

void Stage::wheel(const QString &name, int notches, int interval)
{
    const auto point = aimAt(name);
    if (!point)
        return;
    // The point is found once: the pointer stays put while the content scrolls beneath it.
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        wheelAt(*point, notches > 0, interval);
        QTest::qWait(interval);
    }
}

void Stage::wheelAt(QPointF at, bool isAway, int interval)
{
    // On the mouse events' clock, from which a view tells how fast the wheel turns.
    QTest::lastMouseTimestamp += interval;
    QWheelEvent event(at, m_window->mapToGlobal(at), {},
                      {0, isAway ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    event.setTimestamp(QTest::lastMouseTimestamp);
    QCoreApplication::sendEvent(m_window.get(), &event);
}

void Stage::fill(const QString &name, const QString &text)
{
    tap(name);
    // `press()` first lets the keyboard send its late commits, so those words are in the text
    // before it is selected and deleted.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void Stage::compose(const QString &word)
{
    // Like every key, it waits for the spinner to go.
    QVERIFY(seesNo("spinner"));
    keyboard().compose(word);
}

void Stage::type(const QString &text)
{
    // By code point, so a character outside the basic plane, two units in a QString, goes as one
    // key.
    for (const char32_t character : text.toUcs4()) {
        if (m_keyboard)
            m_keyboard->takeKey();
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window.get(), key, QString::fromUcs4(&character, 1), {});
    }
}

void Stage::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_keyboard)
        m_keyboard->takeKey();
    QTest::keyClick(m_window.get(), key, modifiers);
}

QQuickItem *Stage::keyboardScope() const
{
    QList<QQuickItem *> scopes;
    collect(
        *m_window->contentItem(),
        [](const QQuickItem &item) { return isA(item, "ModalScope") && item.property("active").toBool(); },
        scopes);
    // The last one in painting order is the scope on top.
    return scopes.isEmpty() ? m_window->contentItem() : scopes.last();
}

QStringList Stage::keyboardGaps()
{
    settle();
    QQuickItem *scope = keyboardScope();
    QList<QQuickItem *> found;
    collect(*scope, takesKeyboard, found);
    found.removeIf([](const QQuickItem *item) { return exposedArea(*item).isEmpty(); });
    // Guarded pointers, as the walk may scroll a list that then deletes its rows.
    const QList<QPointer<QQuickItem>> wanted(found.begin(), found.end());

    // Once round, from wherever the keyboard is now. A list may drop the rows that the walk has left.
    QList<QPointer<QQuickItem>> walk;
    qsizetype loopStart = -1;
    while (loopStart < 0 && walk.size() < 400) {
        press(Qt::Key_Tab);
        QQuickItem *focused = m_window->activeFocusItem();
        // With stops A, B, C, D and then B again, the index is 1: the loop is B, C, D, and A was
        // just the way in.
        loopStart = walk.indexOf(focused);
        if (loopStart < 0)
            walk << focused;
    }
    if (loopStart < 0)
        return {"Tab never comes round"};
    const QList<QPointer<QQuickItem>> loop = walk.sliced(loopStart);

    QStringList gaps;
    for (const QQuickItem *item : wanted) {
        if (!item)
            continue;
        const auto reaches = [item](const QQuickItem *focused) {
            // Focus on a part inside a control counts as reaching the control.
            return focused == item || (focused && item->isAncestorOf(focused));
        };
        if (std::ranges::none_of(loop, reaches))
            gaps << "Tab skips " + describe(item);
    }
    if (scope != m_window->contentItem()) {
        for (const QQuickItem *focused : loop) {
            if (!focused || !scope->isAncestorOf(focused))
                gaps << "Tab leaves for " + describe(focused);
        }
    }

    // And back the same way, from where the walk came round to, as far as the rows that it passed are still
    // there.
    settle();
    for (qsizetype step = 1; step <= loop.size(); ++step) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        // The focus is on `loop[0]` now, so with B, C, D the steps back expect D, C and B.
        const QQuickItem *expected = loop[(loop.size() - step) % loop.size()];
        if (!expected)
            break;
        if (m_window->activeFocusItem() != expected) {
            gaps << "Shift+Tab goes to " + describe(m_window->activeFocusItem()) + " in place of "
                        + describe(expected);
            // One wrong step puts the later ones out too, so the first is reported alone.
            break;
        }
    }
    return gaps;
}

void Stage::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("KAMRO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    settle();
    QTest::qWait(300); // for pictures and fades
    QDir().mkpath(folder);
    m_window->grabWindow().save(QDir(folder).filePath(name + ".png"));
}
