#include "dialogs/AnoNep.h"

#include "dialogs/Symbols.h"
#include "look/Themes.h"

#include <QGuiApplication>

TAnoNe::TAnoNe(QWidget* parent) : TModalDialog(parent)
{
    setObjectName(QStringLiteral("AnoNe"));
    setWindowTitle(QStringLiteral("Upozornění"));
    FixDialogSize(this, 370, 157);
    setFont(DialogFont());

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(rect());

    img = new TImage(Panel2);
    img->setObjectName(QStringLiteral("img"));
    img->setGeometry(Panel2->rect());
    img->SetPicture(DesignedDialogBackground());

    Label1 = new TMessageLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(73, 16, 289, 89);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = DialogFont();
    bold.setBold(true);
    Label1->setFont(bold);
    SetTextColor(Label1, QColor(0x00, 0x00, 0x80));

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
