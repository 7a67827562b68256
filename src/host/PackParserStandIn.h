#pragma once

class JavaRuntime;

/// The plug-in's parser of configuration packs. A pack is plain text: a line "=== name" starts a file, which holds the
/// lines up to the next such line. Before the first there may only be empty lines and comments, which start with "#";
/// anything else gets the empty reply.
void InstallPackParserClass(JavaRuntime& java);
