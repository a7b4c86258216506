#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

void OnNextModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    QWidget* before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            action(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
        }
    });
    poll->start(5);
}

void TypeInto(QWidget* dialog, const QString& name, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(name);
    QVERIFY2(edit, qPrintable(QStringLiteral("no text box ") + name));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key events that carry their text, so that Czech letters (and characters beyond them,
    // two halves at once) are typed as a keyboard would.
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            character += text[++i];
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void Press(QWidget* dialog, const QString& nameOrCaption)
{
    QWidget* target = dialog->findChild<QWidget*>(nameOrCaption);
    if (!target) {
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().remove(QLatin1Char('&')) == nameOrCaption)
                target = button;
    }
    QVERIFY2(target, qPrintable(QStringLiteral("no button ") + nameOrCaption));
    QTest::mouseClick(target, Qt::LeftButton);
}

void CloseBox(QWidget* dialog)
{
    dialog->close();
}
