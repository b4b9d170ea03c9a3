#pragma once

// Registers fonts/Roboto-Regular.ttf and fonts/Roboto-Bold.ttf from beside the
// executable with the font database. Missing or broken files are logged and skipped.
void registerFonts();
