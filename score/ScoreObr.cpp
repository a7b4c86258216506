// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ScoreObr.h"

#include "dialogs/DialogParts.h"
#include "look/Themes.h"
#include "platform/Accessible.h"
#include "platform/ErrorGuard.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Each column is 102 wide, the 97-pixel picture plus a gap of 5; each row is 100 high, the picture
// plus 3.
constexpr int kPerRow = 8;
constexpr int kColumnStep = 102;
constexpr int kRowStep = 100;
// Opacity rises by 5 of 255 a tick, so a full fade-in takes 51 ticks.
constexpr int kFadeStep = 5;
// The close symbol's size and its place on the strip: its left edge lies 20 + 7 pixels in from the
// strip's right edge.
constexpr int kCloseWidth = 20;
constexpr int kCloseHeight = 21;
constexpr int kCloseMargin = 7; // from the right edge

// Rounds up to whole rows: 8 pictures need 1 row, 9 need (9 + 7) / 8 = 2, and 0 need none.
int RowsOf(int count)
{
    return (count + kPerRow - 1) / kPerRow;
}
} // namespace

QSize StripSize(int count)
{
    // One pair still needs room for the player's name beside the close symbol.
    if (count <= 1)
        return {155, 145};
    // With 3 pairs the strip is 3 * 102 + 25 = 331 wide and 145 high. From 8 pairs on the width
    // stays fixed and only rows are added: 17 pairs give 3 rows, (3 - 1) * 100 + 145 = 345 high.
    const int width = count >= kPerRow ? 845 : count * kColumnStep + 25;
    return {width, (RowsOf(count) - 1) * kRowStep + 145};
}

QPoint StripPicturePosition(int k)
{
    // Picture 9 has index 8, which is column 0 of row 1, so it sits at (10, 135).
    const int index = k - 1;
    return {(index % kPerRow) * kColumnStep + 10, (index / kPerRow) * kRowStep + 35};
}

QImage StripCloseSymbol(int width, int height)
{
    // A zero or negative size gives an empty image rather than a painter on nothing.
    if (width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased outline inside the image. The corner radius is a
    // fifth of each side.
    const QRectF tile(0.5, 0.5, width - 1.0, height - 1.0);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, width * 0.2, height * 0.2);
    painter.fillPath(rounded, QColor(0x2F, 0x80, 0xCA));
    painter.setPen(QPen(QColor(0x18, 0x54, 0x8F), qMax(1.0, width / 20.0)));
    painter.drawPath(rounded);
    // The cross spans the middle 40 per cent of the tile and drawn with round caps. Its stroke,
    // like the outline's, grows with the width but keeps a minimum so it stays visible at small
    // sizes.
    painter.setPen(QPen(Qt::white, qMax(1.5, width * 0.13), Qt::SolidLine, Qt::RoundCap));
    const double inset = width * 0.3;
    painter.drawLine(QPointF(inset, height * 0.3), QPointF(width - inset, height * 0.7));
    painter.drawLine(QPointF(width - inset, height * 0.3), QPointF(inset, height * 0.7));
    return image;
}

TFoundPairsStrip::TFoundPairsStrip(const QString& caption, QWidget* parent) : TModalDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(DialogFont());
    setCursor(Qt::PointingHandCursor);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);
    QPalette palette = Panel3->palette();
    palette.setColor(QPalette::Window, ColorFromValue(kStripColor));
    Panel3->setPalette(palette);
    // The background panel is watched, so that a left click on it closes the strip.
    Panel3->installEventFilter(this);

    Label1 = new QLabel(Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText); // players' names are shown as typed, never as markup
    QFont titleFont = DialogFont();
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    SetTextColor(Label1, Qt::blue);
    Label1->move(16, 14);

    Image2 = new TImage(Panel3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QCoreApplication::translate("FoundPairs", "Zavřít"));
    // The symbol is painted at the screen's pixel density, so it stays sharp on high-DPI displays
    // while its widget keeps the 20 by 21 logical size.
    const qreal density = devicePixelRatioF();
    Image2->SetPicture(
        StripCloseSymbol(qRound(kCloseWidth * density), qRound(kCloseHeight * density)));
    // The keyboard reaches the close symbol as well; Escape closes the strip from anywhere.
    Image2->setFocusPolicy(Qt::StrongFocus);
    Image2->ShowFocusFrame = true;
    SetAccessibleRole(Image2, QAccessible::Button);
    SetAccessiblePress(Image2);
    Image2->installEventFilter(this);
    connect(Image2, &TImage::Clicked, this, [this] { done(mrOk); });

    // The fade-in timer, with a short interval of 3, starts only when Fill runs.
    Timer1 = new TTimer(this, 3);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TFoundPairsStrip::Fill(QPoint at, const QString& title, const std::vector<TImage*>& foundList,
                            int count, const std::vector<QString>& captions)
{
    setAccessibleName(
        QCoreApplication::translate("FoundPairs", "Nalezené dvojice hráče %1").arg(title));
    // The list is 1-based: an entry the list does not have is not shown.
    count = qBound(0, count, int(foundList.size()) - 1);

    const QSize size = StripSize(count);
    setFixedSize(size);
    Panel3->setGeometry(0, 0, size.width(), size.height());
    // The close symbol is placed first because the name's width below is measured from its
    // position.
    Image2->setGeometry(size.width() - kCloseWidth - kCloseMargin, 4, kCloseWidth, kCloseHeight);
    move(at);

    // The name stays clear of the close symbol; a name too long for a short strip is shortened.
    const int titleWidth = Image2->x() - 6 - Label1->x();
    Label1->setText(QFontMetrics(Label1->font()).elidedText(title, Qt::ElideRight, titleWidth));
    // The full name appears as a tooltip only when it had to be shortened.
    Label1->setToolTip(Label1->text() == title ? QString() : title);
    Label1->resize(titleWidth, QFontMetrics(Label1->font()).height());

    // Fill can run again on the same strip; the pictures of the last showing are deleted first.
    for (TImage* picture : Pictures)
        delete picture;
    Pictures.clear();
    for (int k = 1; k <= count; ++k) {
        auto* picture = new TImage(Panel3);
        picture->setObjectName(QStringLiteral("imgPair%1").arg(k));
        picture->setGeometry(
            QRect(StripPicturePosition(k), QSize(kStripPictureSide, kStripPictureSide)));
        picture->Stretch = true;
        // A null entry still takes its slot, as an empty picture.
        if (const TImage* entry = foundList[size_t(k)]) {
            picture->SetPicture(entry->Picture());
            TakeEntry(picture, *entry);
        }
        // Captions shorter than the list, or blank captions, fall back to a numbered name.
        const QString caption =
            size_t(k) < captions.size() ? captions[size_t(k)].trimmed() : QString();
        picture->setAccessibleName(
            caption.isEmpty() ? QCoreApplication::translate("FoundPairs", "Dvojice %1").arg(k)
                              : caption);
        SetAccessibleRole(picture, PictureRole());
        if (PictureRole() == QAccessible::Button)
            SetAccessiblePress(picture);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->ShowFocusFrame = true;
        picture->installEventFilter(this);
        connect(picture, &TImage::Clicked, this,
                [this, picture] { Guarded([this, picture] { PictureClick(picture); }); });
        Pictures.push_back(picture);
    }
    // A screen reader starts at the first pair; Tab goes on through the pairs to the close symbol.
    if (!Pictures.empty())
        Pictures.front()->setFocus(Qt::OtherFocusReason);
    else
        Image2->setFocus(Qt::OtherFocusReason);

    // Each Fill restarts the fade from fully transparent.
    fade_ = 0;
    setWindowOpacity(0.0);
    Timer1->SetEnabled(true);
}

void TFoundPairsStrip::Timer1Timer()
{
    // The timer is stopped on each tick and started again only while the strip is not yet opaque,
    // so it ends at 255.
    Timer1->SetEnabled(false);
    fade_ = qMin(255, fade_ + kFadeStep);
    setWindowOpacity(fade_ / 255.0);
    if (fade_ < 255)
        Timer1->SetEnabled(true);
}

bool TFoundPairsStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Space or Enter on a picture or on the close symbol does what a click does.
    if (event->type() == QEvent::KeyPress && watched != Panel3) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* image = qobject_cast<TImage*>(watched)) {
                emit image->Clicked();
                return true;
            }
        }
    }
    if (watched == Panel3 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the panel, so a press dragged off the strip before release
        // does not close it.
        if (mouse->button() == Qt::LeftButton &&
            Panel3->rect().contains(mouse->position().toPoint())) {
            done(mrOk);
            return true;
        }
    }
    return TModalDialog::eventFilter(watched, event);
}

TScoreObrF::TScoreObrF(QWidget* parent)
    : TFoundPairsStrip(QCoreApplication::translate("FoundPairs", "Zobrazení uhádnutých lotar"),
                       parent)
{
    setObjectName(QStringLiteral("ScoreObrF"));
}

// In a picture game a picture has nothing to replay; a click on it closes the strip, like a click
// on the background.
void TScoreObrF::PictureClick(TImage*)
{
    done(mrOk);
}
