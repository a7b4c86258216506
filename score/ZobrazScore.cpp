// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/ZobrazScore.h"

#include "dialogs/DialogParts.h"
#include "look/Themes.h"
#include "platform/Accessible.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
QFont LabelFont(int pixels)
{
    QFont font = DialogFont();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// adjustSize fits the label to its text, so its right edge can be read at once to line up the
// column of places.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // players' names are shown as typed, never as markup
    label->setFont(LabelFont(pixels));
    label->move(left, top);
    label->adjustSize();
    SetTextColor(label, Qt::yellow);
    return label;
}

// The four place rows lie 24 pixels apart.
constexpr std::array<int, 4> kPlaceTops = {72, 96, 120, 144};
} // namespace

TScoreF::TScoreF(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("ScoreF"),
                    QCoreApplication::translate("Winners", "Vyhlášení vítězů"), QSize(300, 250),
                    QStringLiteral("Panel"), QStringLiteral("Image1"))
{
    // Ground and Background come from the themed dialog, created under the names given to its
    // constructor.
    Panel = Ground();
    Image1 = Background();
    Image1->setCursor(Qt::PointingHandCursor);

    Label5 = MakeLabel(Panel, QStringLiteral("Label5"),
                       QCoreApplication::translate("Winners", "Vyhlášení vítězů"), 80, 24, 16);
    const std::array<QString, 4> captions = {
        QCoreApplication::translate("Winners", "1. místo: "),
        QCoreApplication::translate("Winners", "2. místo:"),
        QCoreApplication::translate("Winners", "3. místo:"),
        QCoreApplication::translate("Winners", "4. místo:")};
    // Our font is wider than the designed one: the texts of the places stand at 77 as designed
    // unless the widest caption reaches there, and then just after it, all four in one column.
    int textLeft = 77;
    // If the widest caption at 16 measures 70 pixels, its right edge is 86, and all four place
    // texts start at 86 instead of 77.
    for (size_t i = 0; i < 4; ++i) {
        lbl[i] = MakeLabel(Panel, QStringLiteral("lbl%1").arg(i + 1), captions[i], 16,
                           kPlaceTops[i], 13);
        textLeft = std::max(textLeft, lbl[i]->x() + lbl[i]->width());
    }
    for (size_t i = 0; i < 4; ++i) {
        // Place texts start empty; SetPlaces fills them.
        L[i] = MakeLabel(Panel, QStringLiteral("L%1").arg(i + 1), QString(), textLeft,
                         kPlaceTops[i], 13);
        // A screen reader reads the place and the player as one line, from the place's label.
        HideFromAccessibility(L[i]);
    }
    // Places 3 and 4 start hidden; SetPlaces shows them only when enough players play.
    for (size_t i = 2; i < 4; ++i) {
        lbl[i]->hide();
        L[i]->hide();
    }

    // Each button exists twice, as a panel button for the drawn themes and as a plain push button
    // for theme 0; Dress shows only one of each pair.
    Panel1 =
        AddPanelButton(QStringLiteral("Panel1"), QCoreApplication::translate("Winners", "Zpět"),
                       QRect(120, 184, 65, 25));
    Button1 =
        AddPushButton(QStringLiteral("Button1"), QCoreApplication::translate("Winners", "Zpět"),
                      QRect(117, 178, 75, 25), QCoreApplication::translate("Winners", "Zpět"));

    pnlSinSlavy = AddPanelButton(QStringLiteral("pnlSinSlavy"),
                                 QCoreApplication::translate("Winners", "Síň slávy"),
                                 QRect(200, 184, 85, 25));
    btnSinSlavy = AddPushButton(QStringLiteral("btnSinSlavy"),
                                QCoreApplication::translate("Winners", "&Síň slávy"),
                                QRect(197, 178, 95, 25),
                                QCoreApplication::translate("Winners", "Síň slávy"));
    // The panel button takes the push button's text, with its marked letter, so the same shortcut
    // works in every theme.
    pnlSinSlavy->TakeMnemonicOf(btnSinSlavy->text());
    connect(pnlSinSlavy, &TPanelButton::Clicked, this, [this] { done(mrHallOfFame); });
    connect(btnSinSlavy, &QPushButton::clicked, this, [this] { done(mrHallOfFame); });

    // A click on the background and both back buttons all end the window with mrCancel.
    connect(Image1, &TImage::Clicked, this, [this] { done(mrCancel); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrCancel); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TScoreF::Dress(int theme, const QImage& background, const QImage& designedBackground)
{
    // Themes 0 to 5 are known. Any other number, such as 7, shows the designed background, handled
    // as theme 1 is.
    const bool known = theme >= 0 && theme <= 5;
    ShowBackground(known ? background : designedBackground, !known || theme == 1);
    Image1->setVisible(theme != 0);

    Panel1->setVisible(theme != 0);
    Button1->setVisible(theme == 0);
    pnlSinSlavy->setVisible(theme != 0);
    btnSinSlavy->setVisible(theme == 0);
    // Only themes 2 to 5 restyle the panel buttons; theme 1 keeps their default look.
    if (theme >= 2 && theme <= 5) {
        DressPanelButton(Panel1, theme);
        DressPanelButton(pnlSinSlavy, theme);
    }

    // Text is black in themes 0 and 4 and yellow in every other theme.
    const QColor text = theme == 0 || theme == 4 ? QColor(Qt::black) : QColor(Qt::yellow);
    SetTextColor(Label5, text);
    for (size_t i = 0; i < 4; ++i) {
        SetTextColor(lbl[i], text);
        SetTextColor(L[i], text);
    }
}

void TScoreF::SetPlaces(int playerCount, const std::array<QString, 4>& places)
{
    for (size_t i = 0; i < 4; ++i) {
        L[i]->setText(places[i]);
        L[i]->adjustSize();
        // The place label carries the whole line for a screen reader, since the text labels are
        // hidden from it.
        lbl[i]->setAccessibleName(lbl[i]->text().trimmed() + QLatin1Char(' ') + places[i]);
        // Places 1 and 2 always show. With 3 players place 3 shows as well, and with 4 players
        // place 4.
        const bool shown = i < 2 || int(i) < playerCount;
        lbl[i]->setVisible(shown);
        L[i]->setVisible(shown);
    }
}

QString PlaceText(const QString& name, int pairs)
{
    // Name "Eva" with 10 pairs gives "Eva (10)".
    return name + QStringLiteral(" (") + QString::number(pairs) + QLatin1Char(')');
}

int ShowWinners(const QImage& background, const QImage& designedBackground, int playerCount,
                const std::array<QString, 4>& places)
{
    TScoreF window;
    window.SetPlaces(playerCount, places);
    window.Dress(ReadThemeNumber(), background, designedBackground);
    // The window is centred on the screen, not over the board.
    CentreOnScreen(&window);
    return window.exec();
}

int ShowWinners(const QImage& background, int playerCount, const std::array<QString, 4>& places)
{
    // Uses the designed background the program itself carries instead of one handed in by the
    // caller.
    return ShowWinners(background, DesignedDialogBackground(), playerCount, places);
}
