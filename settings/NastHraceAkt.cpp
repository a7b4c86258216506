// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NastHraceAkt.h"

#include "dialogs/DialogParts.h"
#include "dialogs/Zpravap.h"
#include "look/Themes.h"
#include "platform/Cp1250.h"
#include "platform/Folders.h"
#include "platform/Image.h"
#include "platform/IniFile.h"
#include "platform/PanelButton.h"
#include "config/SettingsKeys.h"
#include "settings/Levels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QValidator>

namespace {

// Translated where they are shown, after the program has picked its language.
const char* const kFirstMissing =
    QT_TRANSLATE_NOOP("Naming", "Není vyplněno jméno prvního hráče. ");
const char* const kSecondMissing = QT_TRANSLATE_NOOP(
    "Naming", "Není vyplněno jméno druhého hráče (vorizi mohou hrát minimálně 2 hráči) ");
const char* const kSameName =
    QT_TRANSLATE_NOOP("Naming", "Hráči nesmí mít stejné jméno. Opravte! ");
const char* const kThirdMissing = QT_TRANSLATE_NOOP(
    "Naming", "Není vyplněno jméno třetího hráče, ale je vyplněno jmeno 4. hráče. Je třeba hráče "
              "pojmenovávat postupně, proto napište jméno k třetímu hráči.  ");
const char* const kRefusedCharacter = QT_TRANSLATE_NOOP(
    "Naming", "Tento znak do jména napsat nelze. Jméno může mít nejvýše 15 znaků, a to jen "
              "písmena, číslice a znaky středoevropské abecedy.");

QString NamingText(const char* text)
{
    return QCoreApplication::translate("Naming", text);
}

// The seasonal sets have only 18 pictures each: enough for 36 cards, no more.
constexpr int kSeasonalSetMaxCards = 36;
// The value the caller hands in for a game with the user's own media.
constexpr int kSettingsGameSet = 99;

const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Geometry of the client area (492 x 243).
constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 160;
constexpr int kFieldWidth = 150;
constexpr int kFieldHeight = 21;
constexpr int kFirstRowTop = 98;
constexpr int kRowStep = 26;

// Only spaces count as the ends of a name; a name of spaces only is not empty, only blank.
QString WithoutEndSpaces(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && name[end - 1] == QLatin1Char(' '))
        --end;
    return name.mid(begin, end - begin);
}

bool Blank(const QString& name)
{
    return WithoutEndSpaces(name).isEmpty();
}

// Refuses, as they are typed or pasted, the characters a name in vorizi.ini cannot keep, so
// that the name saved is always the name on the screen.
class TPlayerNameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return StorablePlayerName(input) ? Acceptable : Invalid;
    }
};

} // namespace

bool SamePlayerName(const QString& a, const QString& b)
{
    auto comparable = [](const QString& name) {
        QString text = WithoutEndSpaces(name);
        for (QChar& c : text)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 'a' + 'A');
        return text;
    };
    return comparable(a) == comparable(b);
}

PlayerNameCheck CheckPlayerNames(const std::array<QString, 5>& names, bool againstComputer)
{
    if (names[1].isEmpty())
        return {NamingText(kFirstMissing), 1, 0};
    if (names[2].isEmpty())
        return {NamingText(kSecondMissing), 2, 0};
    if (SamePlayerName(names[1], names[2]))
        return {NamingText(kSameName), 1, 0};
    if (againstComputer)
        return {QString(), 0, 2};
    // A third box of spaces only would count no player, so a named fourth player would be
    // dropped from the game while a blank third one played: ask for the third name instead.
    if (Blank(names[3]) && !Blank(names[4]))
        return {NamingText(kThirdMissing), 3, 0};
    if (!names[3].isEmpty() &&
        (SamePlayerName(names[3], names[1]) || SamePlayerName(names[3], names[2])))
        return {NamingText(kSameName), 3, 0};
    if (!names[4].isEmpty() &&
        (SamePlayerName(names[4], names[1]) || SamePlayerName(names[4], names[2]) ||
         SamePlayerName(names[4], names[3])))
        return {NamingText(kSameName), 4, 0};
    return {QString(), 0, 2 + (Blank(names[3]) ? 0 : 1) + (Blank(names[4]) ? 0 : 1)};
}

bool StorablePlayerName(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return false;
    return EncodeCp1250(name).has_value();
}

TNastHraceAktF::TNastHraceAktF(QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("NastHraceAktF"),
                    QCoreApplication::translate("Naming", "Pojmenování hráčů"), QSize(492, 243),
                    QString(), QStringLiteral("Image1"))
{
    Image1 = Background();

    Label5 = new QLabel(
        QCoreApplication::translate("Naming", "Pojmenování hráčů pro následující hru"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(kLabelLeft, 8, 460, 22);
    QFont heading = DialogFont();
    heading.setPixelSize(15);
    heading.setBold(true);
    Label5->setFont(heading);

    lblMax = new QLabel(QCoreApplication::translate(
                            "Naming", "Adventní, vánoční a velikonoční vorizi je k dispozici "
                                      "pouze v max. 36 kartičkách"),
                        this);
    lblMax->setObjectName(QStringLiteral("lblMax"));
    lblMax->setGeometry(kLabelLeft, 64, 420, 28);
    lblMax->setWordWrap(true);
    QFont bold = DialogFont();
    bold.setBold(true);
    lblMax->setFont(bold);
    SetTextColor(lblMax, kRed);
    lblMax->hide();

    Label6 = new QLabel(QCoreApplication::translate("Naming", "Jaké vorizi?"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(kLabelLeft, 40, kFieldLeft - kLabelLeft - 4, 22);
    cmbVyber = new QComboBox(this);
    cmbVyber->setObjectName(QStringLiteral("cmbVyber"));
    cmbVyber->setGeometry(kFieldLeft, 40, 300, 22);
    cmbVyber->addItems(
        {QCoreApplication::translate("Naming", "Dětské vorizi s náboženskou tématikou"),
         QCoreApplication::translate("Naming", "Adventní vorizi"),
         QCoreApplication::translate("Naming", "Vánoční vorizi"),
         QCoreApplication::translate("Naming", "Velikonoční vorizi")});
    cmbVyber->setAccessibleName(QCoreApplication::translate("Naming", "Jaké vorizi"));
    Label6->setBuddy(cmbVyber);

    std::array<QLabel*, 4> labels{};
    std::array<QLineEdit*, 4> fields{};
    for (int i = 0; i < 4; ++i) {
        const int top = kFirstRowTop + i * kRowStep;
        labels[size_t(i)] = new QLabel(
            QCoreApplication::translate("Naming", "Pojmenování %1. hráče").arg(i + 1), this);
        labels[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels[size_t(i)]->setGeometry(kLabelLeft, top, kFieldLeft - kLabelLeft - 4, kFieldHeight);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("xe%1").arg(i + 1));
        field->setGeometry(kFieldLeft, top, kFieldWidth, kFieldHeight);
        field->setMaxLength(kPlayerNameLength);
        field->setValidator(new TPlayerNameValidator(field));
        field->setAccessibleName(
            QCoreApplication::translate("Naming", "Jméno %1. hráče").arg(i + 1));
        field->installEventFilter(this);
        // A refused character or a name that is already full says why nothing appeared.
        connect(field, &QLineEdit::inputRejected, this, [field] {
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                               NamingText(kRefusedCharacter), field);
        });
        labels[size_t(i)]->setBuddy(field);
        fields[size_t(i)] = field;
    }
    Label1 = labels[0];
    Label2 = labels[1];
    Label3 = labels[2];
    Label4 = labels[3];
    xe1 = fields[0];
    xe2 = fields[1];
    xe3 = fields[2];
    xe4 = fields[3];

    cmbPC = new QComboBox(this);
    cmbPC->setObjectName(QStringLiteral("cmbPC"));
    cmbPC->setGeometry(xe2->geometry());
    for (int level = 0; level <= 4; ++level)
        cmbPC->addItem(LevelCaption(level));
    cmbPC->setAccessibleName(QCoreApplication::translate("Naming", "Úroveň počítače"));
    cmbPC->hide();

    Panel2 = AddPanelButton(QStringLiteral("Panel2"), QCoreApplication::translate("Naming", "Ok"),
                            QRect(214, 208, 65, 25));
    Panel2->setAccessibleName(QCoreApplication::translate("Naming", "OK"));
    Button1 = AddPushButton(QStringLiteral("Button1"), QCoreApplication::translate("Naming", "&Ok"),
                            QRect(214, 208, 65, 25), QCoreApplication::translate("Naming", "OK"));
    Panel2->TakeMnemonicOf(Button1->text());

    // The designed look: the heading yellow, the other labels blue.
    SetTextColor(Label5, kYellow);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label6})
        SetTextColor(label, kBlue);

    // Tab goes as the dialog reads, from the top: the kind of vorizi, the names, OK.
    setTabOrder(cmbVyber, xe1);
    setTabOrder(xe1, xe2);
    setTabOrder(xe2, cmbPC);
    setTabOrder(cmbPC, xe3);
    setTabOrder(xe3, xe4);
    setTabOrder(xe4, Panel2);
    setTabOrder(Panel2, Button1);
    // A family types the first name first.
    xe1->setFocus();

    connect(Panel2, &TPanelButton::Clicked, this, &TNastHraceAktF::Panel2Click);
    connect(Button1, &QPushButton::clicked, this, &TNastHraceAktF::Button1Click);
}

void TNastHraceAktF::Prepare(const QImage& background, int cardCount, bool againstComputer,
                             bool pictureGame, int pictureSet, const std::array<QString, 5>& names)
{
    againstComputer_ = againstComputer;
    bool onlyFirstSet = false;
    if (pictureSet == kSettingsGameSet) {
        lblMax->hide();
        Label6->hide();
        cmbVyber->hide();
    } else if (!pictureGame) {
        Label6->hide();
        cmbVyber->hide();
    } else if (cardCount > kSeasonalSetMaxCards) {
        lblMax->show();
        while (cmbVyber->count() > 1)
            cmbVyber->removeItem(cmbVyber->count() - 1);
        cmbVyber->setCurrentIndex(0);
        onlyFirstSet = true;
    }

    Dress(ReadThemeNumber(), background);

    for (int i = 1; i <= 4; ++i)
        Field(i)->setText(names[size_t(i)]);

    if (againstComputer) {
        for (QWidget* hidden : std::array<QWidget*, 5>{xe2, xe3, xe4, Label3, Label4})
            hidden->hide();
        cmbPC->show();
        Label2->setText(QStringLiteral("PC"));
        Label2->setBuddy(cmbPC);
        cmbPC->setCurrentIndex(LevelFromName(names[2]));
    }

    if (!onlyFirstSet)
        cmbVyber->setCurrentIndex(pictureSet >= 0 && pictureSet < cmbVyber->count() ? pictureSet
                                                                                    : -1);
}

void TNastHraceAktF::Dress(int theme, const QImage& background)
{
    DressBackground(theme, background, true);
    DressButtons(theme, {Panel2}, {Button1});
    const std::array<QLabel*, 6> texts = {Label5, Label1, Label2, Label3, Label4, Label6};
    if (theme == 0) {
        for (QLabel* label : texts)
            SetTextColor(label, kBlack);
    } else if (theme >= 1 && theme <= 5) {
        for (QLabel* label : texts)
            SetTextColor(label, ThemeTextColor(theme));
    }
}

std::array<QString, 5> TNastHraceAktF::Names() const
{
    return {QString(), xe1->text(), xe2->text(), xe3->text(), xe4->text()};
}

QString TNastHraceAktF::ComputerName() const
{
    return ComputerPlayerName(cmbPC->currentIndex());
}

bool TNastHraceAktF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 1; i <= 4; ++i)
                if (watched == Field(i)) {
                    EnterIn(i);
                    return true;
                }
        }
    }
    return TModalDialog::eventFilter(watched, event);
}

void TNastHraceAktF::Panel2Click()
{
    Check();
}

void TNastHraceAktF::Button1Click()
{
    Check();
}

void TNastHraceAktF::Check()
{
    std::array<QString, 5> names = Names();
    // Against the computer the second name is the one the chosen level will store, so the
    // player cannot end up with the computer's name, nor be kept back by an old one.
    if (againstComputer_)
        names[2] = ComputerName();
    const PlayerNameCheck found = CheckPlayerNames(names, againstComputer_);
    if (!found.warning.isEmpty()) {
        ShowMessageDialog(Image1->Picture(), found.warning, 0);
        Field(found.focusField)->setFocus();
        return;
    }
    playerCount_ = found.playerCount;
    done(mrOk);
}

void TNastHraceAktF::EnterIn(int field)
{
    if (field == 4 || (field == 1 && againstComputer_))
        Check();
    else
        Field(field + 1)->setFocus();
}

QLineEdit* TNastHraceAktF::Field(int field) const
{
    switch (field) {
    case 1:
        return xe1;
    case 2:
        return xe2;
    case 3:
        return xe3;
    default:
        return xe4;
    }
}

bool ShowPlayerNaming(const QImage& background, int cardCount, int& playerCount,
                      bool againstComputer, bool pictureGame, int& pictureSet,
                      std::array<QString, 5>& names)
{
    TNastHraceAktF dialog;
    dialog.Prepare(background, cardCount, againstComputer, pictureGame, pictureSet, names);
    CentreOnScreen(&dialog);
    if (dialog.exec() != mrOk)
        return false;

    const std::array<QString, 5> typed = dialog.Names();
    for (int i = 1; i <= 4; ++i)
        names[size_t(i)] = typed[size_t(i)];
    playerCount = dialog.PlayerCountFound();
    if (againstComputer) {
        playerCount = 2;
        names[2] = dialog.ComputerName();
        names[3].clear();
        names[4].clear();
    }
    pictureSet = dialog.cmbVyber->currentIndex();

    // The caller holds the values before the file is touched: a refused write is reported by
    // the caller's error guard, and the game does not start.
    TIniFile ini(ConfigFilePath());
    if (againstComputer) {
        WriteSetting(ini, Keys::ComputerGameNames[0], names[1]);
        WriteSetting(ini, Keys::ComputerGameNames[1], names[2]);
    } else {
        for (size_t i = 0; i < Keys::PlayerNames.size(); ++i)
            WriteSetting(ini, Keys::PlayerNames[i], names[i + 1]);
    }
    if (pictureSet >= 0 && pictureSet <= 3)
        WriteSetting(ini, Keys::PictureSet::Key, pictureSet);
    return true;
}
