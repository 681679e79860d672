// The processor time this process has used, its threads' together, in seconds.
#pragma once

double processCpuSeconds();
