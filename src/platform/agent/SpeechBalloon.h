// The speech balloon of an animated character: a small frameless window with
// rounded corners and a tail pointing at the character, showing word-wrapped text.
#pragma once

#include <QWidget>

namespace agent {

class SpeechBalloon : public QWidget
{
    Q_OBJECT
public:
    explicit SpeechBalloon(QWidget* owner = nullptr);

    // Shows text beside the anchor (the character window's frame, in global
    // coordinates): above it when there is room on the screen, else below.
    void showText(const QString& text, const QRect& anchor);
    // Moves an open balloon along with its character.
    void follow(const QRect& anchor);

    QString text() const { return m_text; }
    bool pointsDown() const { return m_tailDown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
    QPainterPath outline() const;
    void place(const QRect& anchor);

    QString m_text;
    QSize m_textSize;
    bool m_tailDown = true;
    int m_tailX = 0;
};

} // namespace agent
