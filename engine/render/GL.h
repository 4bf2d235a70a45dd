#pragma once
// OpenGL 3.3 core entry points. Mesa's and the vendor-neutral libGL export every core function directly, so no
// loader is needed; only files that talk to the driver include this.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
