// Nothing to build: the tree is only configured.
