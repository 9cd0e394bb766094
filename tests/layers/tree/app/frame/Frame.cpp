#include "platform/controls/ListBox.h"
#include "app/frame/Frame.h"
#include "masterdata/Window.h"
#include <QWidget>
