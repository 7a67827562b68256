// Keeps the library from being empty; goes with the folder's first source file.
