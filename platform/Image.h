#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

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
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    mutable QImage picture_;
    mutable std::function<QImage()> pending_;
};
