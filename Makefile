# Shortcuts for the README's two commands, for machines that have make.
.PHONY: demo test

demo:
	bash scripts/demo

test:
	bash scripts/test
