// A drop-down as wide as a given number of letters, whatever its items, as
// QComboBox::AdjustToMinimumContentsLengthWithIcon sizes one.
//
// QComboBox builds its list, an item view with its own widgets and model
// connections, the moment that policy is set; ShortComboBox sizes itself the
// same way and leaves the list to be built when it first opens. The list, once
// open, shows every item whole.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QSize>
#include <QStyle>
#include <optional>

namespace platform {

class ShortComboBox : public QComboBox {
 public:
  // `letters` as setMinimumContentsLength takes it: widths of "X".
  ShortComboBox(int letters, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int letters_;
  struct Measured {
    QFont font;
    const QStyle* style;
    QSize iconSize;
    QSize size;
  };
  mutable std::optional<Measured> measured_;
};

}  // namespace platform
