// The production services on Qt's widgets, which the application installs as
// the default.
#pragma once

#include "platform/Servicios.h"

Servicios& ServiciosDeQt();
