#pragma once
#include <QImage>
#include <QWidget>

/// An image control: draws its picture stretched over its area, or scaled to fit while
/// keeping its proportions; carries a Tag and reports clicks.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    bool Stretch = true;       // fill the whole area
    bool Proportional = false; // with Stretch: keep the picture's proportions, centred
    int Tag = 0;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
