// GIO first: Qt's keyword macros (signals, slots) would rename members of its headers.
#include <gio/gio.h>

#include "platform/system/DesktopApplications.h"

#include <QFile>
#include <memory>

namespace sys {

namespace {

// Gives back the one GObject reference a pointer holds; unique_ptr does not call it for null.
struct Unreference {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Application = std::unique_ptr<GAppInfo, Unreference>;
using File = std::unique_ptr<GFile, Unreference>;

Application defaultFor(const QString& contentType)
{
    // FALSE also admits applications that take local paths but no URIs.
    return Application(g_app_info_get_default_for_type(contentType.toUtf8().constData(), FALSE));
}

}  // namespace

QString defaultApplication(const QString& contentType)
{
    const Application application = defaultFor(contentType);
    if (!application) return {};
    const char* id = g_app_info_get_id(application.get());
    // An application without a desktop id is reported by its name instead.
    return QString::fromUtf8(id ? id : g_app_info_get_name(application.get()));
}

bool openWithDefaultApplication(const QString& path, const QString& contentType)
{
    const Application application = defaultFor(contentType);
    if (!application) return false;
    const File file(g_file_new_for_path(QFile::encodeName(path).constData()));
    // A one-element list on the stack: file keeps ownership, so the list needs no freeing.
    GList files{file.get(), nullptr, nullptr};
    GError* error = nullptr;
    const bool started = g_app_info_launch(application.get(), &files, nullptr, &error);
    // Frees the error of a failed start, and does nothing when none was set.
    g_clear_error(&error);
    return started;
}

}  // namespace sys
