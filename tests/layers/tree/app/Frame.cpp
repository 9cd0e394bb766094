#include "platform/controls/ListBox.h"
#include "app/Frame.h"
#include "masterdata/Window.h"
#include <QWidget>
