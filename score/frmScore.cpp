// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/frmScore.h"

#include "look/Themes.h"
#include "platform/Accessible.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <cmath>

namespace {
QFont NameFont(int points, double scale)
{
    QFont font(QStringLiteral("Liberation Sans"), points, QFont::Bold);
    if (scale != 1.0)
        font.setPointSizeF(points * scale);
    return font;
}

int Scaled(double length, double scale)
{
    return int(std::lround(length * scale));
}
} // namespace

TfrmScoreF::TfrmScoreF(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmScoreF"));
    setFixedSize(206, 56);
    setCursor(Qt::PointingHandCursor);
    // A badge opens the player's found pairs when pressed; the player on turn's is selected.
    SetAccessibleRole(this, QAccessible::Button);
    SetAccessiblePress(this);
    SetAccessibleSelected(this, false);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());

    lblJmeno = new QLabel(this);
    lblJmeno->setObjectName(QStringLiteral("lblJmeno"));
    lblJmeno->setGeometry(5, 17, 197, 30);
    lblJmeno->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblJmeno->setFont(NameFont(14, 1.0));

    lblUhod = new QLabel(QStringLiteral("0"), this);
    lblUhod->setObjectName(QStringLiteral("lblUhod"));
    QFont countFont(QStringLiteral("DejaVu Sans"));
    countFont.setPixelSize(13);
    countFont.setBold(true);
    lblUhod->setFont(countFont);
    lblUhod->move(188, 38);
    lblUhod->adjustSize();

    for (QLabel* label : {lblJmeno, lblUhod})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColor(QColor(Qt::yellow));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TfrmScoreF::SetTextColor(const QColor& color)
{
    if (color == textColor_) // a style sheet is parsed again at every setting
        return;
    textColor_ = color;
    const QString sheet = QStringLiteral("color: %1; background: transparent;").arg(color.name());
    for (QLabel* label : {lblJmeno, lblUhod})
        label->setStyleSheet(sheet);
}

void TfrmScoreF::SetName(const QString& name)
{
    lblJmeno->setText(name);
    TellTurn();
}

void TfrmScoreF::TellTurn()
{
    const QString name = lblJmeno->text();
    const QString told =
        onTurn_ ? QCoreApplication::translate("Badges", "%1, na tahu").arg(name) : name;
    if (accessibleName() != told)
        setAccessibleName(told);
    SetAccessibleSelected(this, onTurn_);
}

void TfrmScoreF::SetCount(int count)
{
    lblUhod->setText(QString::number(count));
    lblUhod->adjustSize();
    setAccessibleDescription(
        QCoreApplication::translate("Badges", "Nalezené dvojice: %1").arg(count));
}

void TfrmScoreF::SetOnTurn(bool onTurn, const QImage& background)
{
    SetOnTurn(onTurn, background, ReadThemeNumber());
}

void TfrmScoreF::SetOnTurn(bool onTurn, const QImage& background, int theme)
{
    Image1->SetPicture(background);
    onTurn_ = onTurn;
    TellTurn();
    Arrange();
    SetTextColor(BadgeTextColor(theme, onTurn));
}

void TfrmScoreF::SetScale(double scale)
{
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    Arrange();
}

void TfrmScoreF::Arrange()
{
    // The designed badge, scaled: 206 x 56, the name larger for the player on turn.
    setFixedSize(Scaled(206, scale_), Scaled(56, scale_));
    Image1->setGeometry(rect());
    lblJmeno->setFont(NameFont(onTurn_ ? 20 : 14, scale_));
    lblJmeno->setGeometry(Scaled(5, scale_), Scaled(onTurn_ ? 13 : 17, scale_),
                          Scaled(197, scale_), Scaled(30, scale_));
    QFont countFont = lblUhod->font();
    countFont.setPixelSize(Scaled(13, scale_));
    lblUhod->setFont(countFont);
    lblUhod->move(Scaled(188, scale_), Scaled(38, scale_));
    lblUhod->adjustSize();
}

void TfrmScoreF::AddFoundPair(int number, TImage* firstCard, const QString& caption)
{
    if (number < 1 || number >= int(FoundList.size()))
        return;
    FoundCount = number;
    FoundList[size_t(number)] = firstCard;
    FoundCaptions[size_t(number)] = caption;
}

bool TfrmScoreF::event(QEvent* event)
{
    if (!TTapClick::IsTouch(event))
        return QFrame::event(event);
    auto* touch = static_cast<QTouchEvent*>(event);
    // A finger does not move the mouse pointer: the strip opens where the finger was.
    if (!touch->points().isEmpty())
        clickedAt_ = touch->points().first().globalPosition().toPoint();
    if (tap_.TouchEnds(touch))
        emit Clicked();
    return true;
}

QPoint TfrmScoreF::ClickedAt() const
{
    return clickedAt_.value_or(QCursor::pos());
}

void TfrmScoreF::mouseReleaseEvent(QMouseEvent* event)
{
    clickedAt_ = event->globalPosition().toPoint();
    if (tap_.MouseClicks(event))
        emit Clicked();
}

void TfrmScoreF::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        clickedAt_.reset();
        emit Clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

QPoint FoundPairsStripPosition(QPoint cursor, QSize screen, int foundCount)
{
    const int rows = foundCount / 8 + 1;
    int x = cursor.x() - 100;
    int y = cursor.y() - 160;
    if (screen.width() < foundCount * 100 + x)
        x = screen.width() - foundCount * 100 - 90;
    if (screen.height() < rows * 100 + y + 40)
        y = screen.height() - rows * 97 - 100;
    if (x < 10)
        x = 50;
    return {x, y};
}
