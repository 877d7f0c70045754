#pragma once

#include "support/view/ComposingKeyboard.h"
#include "view/ViewEngine.h"

#include <QQuickItem>
#include <QQuickWindow>

class QTextDocument;

// A window that shows real QML and is used as a person would: by pointer and keys. A QML warning fails the
// test.
//
// A control is named by its objectName; "row/editCard" is the `editCard` inside `row`. A step that begins
// with
// "=" is a text instead: "=Chess club" is whatever shows that text. Only what is visible counts.
// Each verb waits for its control to be there, at rest and within reach, with no spinner or pop-up over it,
// and fails the test if it never is.
class Stage
{
public:
    Stage();
    ~Stage();

    // Shows a piece of QML, with QtQuick and Kamro imported, in a window of 360 x 640.
    QQuickItem *show(const QByteArray &qml, const QVariantMap &properties = {});
    // Shows a QML file whose root is a window.
    void open(const QUrl &url);
    void resize(int width, int height);

    // Null when nothing of that name is visible right now.
    QQuickItem *item(const QString &name) const;
    QList<QQuickItem *> items(const QString &name) const;
    QVariant value(const QString &name, const char *property) const;
    // The document of the first rich text in the item or among what it holds, if any.
    static const QTextDocument *documentIn(const QQuickItem &item);

    // Runs the event loop until the condition holds, skipping the short delays of the fake clock.
    [[nodiscard]] bool waitUntil(const std::function<bool()> &condition);
    [[nodiscard]] bool sees(const QString &name);
    [[nodiscard]] bool seesNo(const QString &name);
    // Waits until nothing in the window moves.
    void settle();

    void tap(const QString &name);
    // Taps where the control shows, whatever lies over it: for what a scrim or a panel keeps from it.
    void tapOver(const QString &name);
    void rightClick(const QString &name);
    void longPress(const QString &name);
    void drag(const QString &name, QPoint distance);
    // Turns the mouse wheel over the control, one notch each `interval` ms: away from the user, which scrolls
    // up, for a positive number of notches.
    void wheel(const QString &name, int notches, int interval = 20);
    // One notch at that point of the window, `interval` ms after the last on the mouse events' clock, at
    // once: for a caller that keeps the time itself.
    void wheelAt(QPointF at, bool isAway, int interval);
    // Taps an input and replaces its text.
    void fill(const QString &name, const QString &text);
    // Types on a hardware keyboard, a key for each character.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Types on the phone's own keyboard, which composes `word` in the focused input and commits it only when
    // asked to. On a display with an input method of its own, the keys go there instead, and this keyboard
    // is not there.
    void compose(const QString &word);
    ComposingKeyboard &keyboard() { return *m_keyboard; }

    // Writes NAME.png into the folder that KAMRO_SCREENSHOTS names, if it names one.
    void screenshot(const QString &name);

    // Walks Tab once round the screen, or the pop-up, menu or panel that keeps the keyboard, and Shift+Tab
    // back. Answers what is wrong: a visible, enabled input or button that Tab skips, a step out of the
    // pop-up, a way back that differs from the way there.
    [[nodiscard]] QStringList keyboardGaps();

    QQuickWindow &window() const { return *m_window; }
    ViewEngine &engine() { return m_engine; }

private:
    void adopt(std::unique_ptr<QQuickWindow> window);
    enum class Reach { Required, Covered };
    std::optional<QPoint> aimAt(const QString &name, Reach reach = Reach::Required);
    // The top pop-up, menu or panel that keeps the keyboard, else the window.
    QQuickItem *keyboardScope() const;
    bool isAnimating() const;

    std::optional<ComposingKeyboard> m_keyboard;
    ViewEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
};
