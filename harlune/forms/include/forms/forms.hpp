// Everything page code needs of the forms runtime.
#pragma once

#include "forms/control.hpp"
#include "forms/controls.hpp"
#include "forms/form.hpp"
#include "forms/grid.hpp"
#include "forms/input.hpp"
#include "forms/picture.hpp"
#include "forms/runtime.hpp"
#include "forms/services.hpp"
#include "forms/types.hpp"
