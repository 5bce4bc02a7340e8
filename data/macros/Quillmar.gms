' Quillmar: the imposition macro project that Tarvex installs into each linked
' CorelDRAW version's Draw/GMS folder. This file stands in for the project until the
' macros themselves are supplied with the installation; the start-up finder takes its
' presence as the sign that the macro files are installed.
