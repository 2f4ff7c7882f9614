// The main window's area for child windows, with its background picture
// scaled to cover the area.
#pragma once

#include <QMdiArea>
#include <QPixmap>

namespace shell {

class MdiClient : public QMdiArea
{
    Q_OBJECT
public:
    explicit MdiClient(QWidget* parent = nullptr);

    // The background picture (a null picture: the plain background colour).
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled; // m_picture fitted to the current size
};

// Loads the main window's picture: the file of the program folder when it is
// there, else our own copy among the resources. Null when neither reads.
QPixmap loadBackgroundPicture(const QString& programFolderFile);

} // namespace shell
