/*
 * Makes the integration for the key orvelin-refusing, in whatever letter case, and answers null
 * for any other key.
 */
#include "refusing_platform_plugin.h"

#include "refusing_integration.h"

QPlatformIntegration* RefusingPlatformPlugin::create(const QString& key, const QStringList& /*parameters*/) {
    return key.compare(QLatin1String("orvelin-refusing"), Qt::CaseInsensitive) == 0 ? new RefusingIntegration()
                                                                                    : nullptr;
}
