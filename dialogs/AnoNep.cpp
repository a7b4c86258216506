#include "dialogs/AnoNep.h"

#include "dialogs/Symbols.h"
#include "look/Themes.h"

#include <QGuiApplication>

TAnoNe::TAnoNe(QWidget* parent) : TModalDialog(parent)
{
    setObjectName(QStringLiteral("AnoNe"));
    setWindowTitle(QStringLiteral("Upozornění"));
    const MessageParts parts = BuildMessageParts(this, QSize(370, 157), QRect(73, 16, 289, 89));
    Panel2 = parts.panel;
    img = parts.background;
    Label1 = parts.text;

    Image1 = new TImage(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 9, 57, 57);
    Image1->SetPicture(QuestionSymbol(qRound(57 * qApp->devicePixelRatio())));
    Image1->setAccessibleName(QStringLiteral("Otázka"));

    Button1 = new QPushButton(QStringLiteral("&Ano"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(117, 125, 65, 25);
    Button1->setAccessibleName(QStringLiteral("Ano"));
    Button1->hide();
    Button2 = new QPushButton(QStringLiteral("&Ne"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(189, 125, 65, 25);
    Button2->setAccessibleName(QStringLiteral("Ne"));
    Button2->hide();

    Panel1 = new TPanelButton(QStringLiteral("Ano"), Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(115, 112, 65, 25);
    Panel3 = new TPanelButton(QStringLiteral("Ne"), Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(187, 112, 65, 25);
    for (TPanelButton* panel : {Panel1, Panel3}) {
        panel->SetColorValue(kDesignedPanelColor);
        panel->SetTextColor(PanelCaptionColor(1));
    }

    connect(Button1, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(Panel1, &TPanelButton::Clicked, this, [this] { done(mrYes); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(Panel3, &TPanelButton::Clicked, this, [this] { done(mrNo); });
}

void TAnoNe::Dress(int theme, const QImage& background)
{
    DressThemedDialog({img, Label1, {Panel1, Panel3}, {Button1, Button2}}, theme, background);
}

int AskYesNo(const QImage& background, const QString& question)
{
    TAnoNe dialog;
    dialog.Label1->setText(question);
    dialog.Dress(ReadThemeNumber(), background);
    CentreOnScreen(&dialog);
    return dialog.exec();
}
