// Keeps a target valid while its folders are empty.
