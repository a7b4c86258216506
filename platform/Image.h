// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;
class QTouchEvent;

/// Makes a click of a finger's tap on a widget, beside the mouse's own clicks: one finger
/// lifted on the widget without having left it counts once, and the mouse events the system
/// or Qt make of that same touch do not count again.
class TTapClick
{
public:
    /// Lets the widget take touches itself instead of waiting for mouse events made of them.
    explicit TTapClick(QWidget* widget);

    /// True for the four kinds of touch event.
    static bool IsTouch(const QEvent* event);
    /// Follows one touch event of the widget; true when it ends a tap.
    bool TouchEnds(QTouchEvent* event);
    /// True when a mouse release is a click: the left button, on the widget, and not a mouse
    /// event made of a touch (that touch is counted by itself).
    bool MouseClicks(const QMouseEvent* event) const;

private:
    bool OnWidget(QPointF position) const;

    QWidget* widget_;
    int finger_ = -1; // the touch point of the tap under way, -1 when none
    bool spoiled_ = false;
};

/// An image control: draws its picture stretched over its area, or scaled to fit while
/// keeping its proportions; carries a Tag and reports clicks.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    /// The picture; one set to come later is fetched now.
    const QImage& Picture() const;
    void SetPicture(const QImage& picture);
    /// Sets a picture that is fetched only when somebody first needs it (to draw it or to copy
    /// it), so that pictures nobody looks at cost nothing.
    void SetPictureLater(std::function<QImage()> source);

    bool Stretch = true;       // fill the whole area
    bool Proportional = false; // with Stretch: keep the picture's proportions, centred
    int Tag = 0;
    QString Hint; // a text the image carries for whoever uses it later (a song's path)
    bool ShowFocusFrame = false; // a frame shows that the keyboard is on this image

signals:
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TTapClick tap_{this};
    mutable QImage picture_;
    mutable std::function<QImage()> pending_;
};
