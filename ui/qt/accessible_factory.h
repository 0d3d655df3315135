#pragma once

// Gives Qt the accessible interfaces of the program's own widgets: its windows as a frame and dialogs,
// its labels with their text, the address as a link. Once is enough; later calls do nothing.
void InstallAccessibleFactory();
